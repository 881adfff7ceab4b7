/*
 * Shows the question text while basicModule::fireExit is set; the true argument marks it as the
 * question, so its switches also drive the dimming mask.
 */
#include "menu/exitFire.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/confirmation.h"
#include "menu/menu_item.h"

void exitFire::Start() { scale = menu::startText(*this, menu::kConfirmationFontSize); }

void exitFire::Update() {
    menu::confirmationStep(*this, basicModule::fireExit, sost_Object_New, sost_Object_Tek, true,
                           {"ЗАВЕРШИТЬ СТРЕЛЬБУ ?", "TO FINISH SHOOTING ?"});
}
