/*
 * Shows whether sound is on, and flips basicModule::soundOn when pressed.
 */
#include "menu/menySound.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"

void menySound::Start() { scale = menu::startPicture(*this, -43, -32, 86, 64); }

void menySound::Update() {
    menu::showPicture(*this, sost_Object_New, sost_Object_Tek);
    engine::Texture* t = basicModule::soundOn ? textureOn : textureOff;
    // One picture fills both language places, so the language makes no difference here.
    menu::setPicture(*this, t, t);
}

void menySound::OnPress() {
    menu::pressSetting(*this, sost_Object_Tek, clickSound, [] { basicModule::soundOn = !basicModule::soundOn; });
}
