/*
 * Shows and toggles basicModule::fireMetod: 0 is release firing, and another value shows as button
 * firing. A press turns 0 into 1 and a nonzero value into 0.
 */
#include "menu/menyVistrel.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"

void menyVistrel::Start() { scale = menu::startPicture(*this, -88, -51, 177, 102); }

void menyVistrel::Update() {
    menu::showPicture(*this, sost_Object_New, sost_Object_Tek);
    if (basicModule::fireMetod != 0)
        menu::setPicture(*this, textureVNaRus, textureVNaEng);
    else
        menu::setPicture(*this, textureVOtRus, textureVOtEng);
}

void menyVistrel::OnPress() {
    menu::pressSetting(*this, sost_Object_Tek, clickSound,
                       [] { basicModule::fireMetod = basicModule::fireMetod == 0 ? 1 : 0; });
}
