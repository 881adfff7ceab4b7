/*
 * Shows the quit question while basicModule::gameExit is set and, as the question of its group,
 * switches the dimming mask along with itself.
 */
#include "menu/exitGame.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/confirmation.h"
#include "menu/menu_item.h"

void exitGame::Start() { scale = menu::startText(*this, menu::kConfirmationFontSize); }

void exitGame::Update() {
    menu::confirmationStep(*this, basicModule::gameExit, sost_Object_New, sost_Object_Tek, true,
                           {"ВЫЙТИ ИЗ ИГРЫ ?", "QUIT THE GAME ?"});
}
