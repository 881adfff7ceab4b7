/*
 * Shows whether vibration is on, and flips basicModule::vibroOn when pressed.
 */
#include "menu/menyVibro.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"

void menyVibro::Start() { scale = menu::startPicture(*this, -43, -32, 86, 64); }

void menyVibro::Update() {
    menu::showPicture(*this, sost_Object_New, sost_Object_Tek);
    engine::Texture* t = basicModule::vibroOn ? textureOn : textureOff;
    // One picture fills both language places, so the language makes no difference here.
    menu::setPicture(*this, t, t);
}

void menyVibro::OnPress() {
    menu::pressSetting(*this, sost_Object_Tek, clickSound, [] { basicModule::vibroOn = !basicModule::vibroOn; });
}
