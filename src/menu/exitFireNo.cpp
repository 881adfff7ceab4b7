/*
 * Shows the "no" answer while basicModule::fireExit is set; a press clears that flag, and the
 * question and both answers hide at their next Update.
 */
#include "menu/exitFireNo.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/confirmation.h"
#include "menu/menu_item.h"

void exitFireNo::Start() { scale = menu::startText(*this, menu::kConfirmationFontSize); }

void exitFireNo::Update() {
    menu::confirmationStep(*this, basicModule::fireExit, sost_Object_New, sost_Object_Tek, false, {"НЕТ", "NO"});
}

void exitFireNo::OnPress() {
    // Goes by the applied state, so a press on the hidden text changes nothing.
    if (!sost_Object_Tek) return;
    basicModule::fireExit = false;
    menu::playIfSoundOn(*this, clickSound);
}
