/*
 * Shows the "no" answer while basicModule::gameExit is set; a press clears that flag, which takes
 * the confirmation down at the next Update of its texts.
 */
#include "menu/exitGameNo.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/confirmation.h"
#include "menu/menu_item.h"

void exitGameNo::Start() { scale = menu::startText(*this, menu::kConfirmationFontSize); }

void exitGameNo::Update() {
    menu::confirmationStep(*this, basicModule::gameExit, sost_Object_New, sost_Object_Tek, false, {"НЕТ", "NO"});
}

void exitGameNo::OnPress() {
    if (!sost_Object_Tek) return;
    // A press counts only once Update has shown the text.
    basicModule::gameExit = false;
    menu::playIfSoundOn(*this, clickSound);
}
