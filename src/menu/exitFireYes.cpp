/*
 * Shows the "yes" answer while basicModule::fireExit is set; a press sets the phase to 0 and
 * clears the flag, so the three texts hide at their next Update.
 */
#include "menu/exitFireYes.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/confirmation.h"
#include "menu/menu_item.h"

void exitFireYes::Start() { scale = menu::startText(*this, menu::kConfirmationFontSize); }

void exitFireYes::Update() {
    menu::confirmationStep(*this, basicModule::fireExit, sost_Object_New, sost_Object_Tek, false, {"ДА", "YES"});
}

void exitFireYes::OnPress() {
    // Without this test a press on the hidden text would reset the phase.
    if (!sost_Object_Tek) return;
    basicModule::faza_Game = 0;
    basicModule::podPistol = false;
    basicModule::fireExit = false;
    menu::playIfSoundOn(*this, clickSound);
}
