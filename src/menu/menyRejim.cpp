/*
 * Shows the S pictures while basicModule::simulatorOn is true and the A pictures otherwise; a
 * press flips the flag, and the next Update picks the other pair.
 */
#include "menu/menyRejim.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"

void menyRejim::Start() { scale = menu::startPicture(*this, -88, -51, 177, 102); }

void menyRejim::Update() {
    menu::showPicture(*this, sost_Object_New, sost_Object_Tek);
    if (basicModule::simulatorOn)
        menu::setPicture(*this, textureRusS, textureEngS);
    else
        menu::setPicture(*this, textureRusA, textureEngA);
}

void menyRejim::OnPress() {
    menu::pressSetting(*this, sost_Object_Tek, clickSound,
                       [] { basicModule::simulatorOn = !basicModule::simulatorOn; });
}
