#include "menu/exitGameYes.h"

#include "core/BuferCJ.h"
#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/confirmation.h"
#include "menu/menu_item.h"

void exitGameYes::Start() { scale = menu::startText(*this, menu::kConfirmationFontSize); }

void exitGameYes::Update() {
    menu::confirmationStep(*this, basicModule::gameExit, sost_Object_New, sost_Object_Tek, false, {"ДА", "YES"});
}

void exitGameYes::OnPress() {
    if (!sost_Object_Tek) return;
    BuferCJ::BannerOff = true;
    BuferCJ::BannerDel = true;
    menu::playIfSoundOn(*this, clickSound);
    // The flag stays set, so the question stays shown until the application has ended.
    engine::quitApplication();
}
