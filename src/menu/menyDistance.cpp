/*
 * Shows the picture for basicModule::fireDistance, read anew each frame, and switches the value
 * between 15 and 25 on a press.
 */
#include "menu/menyDistance.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"

void menyDistance::Start() { scale = menu::startPicture(*this, -88, -51, 177, 102); }

void menyDistance::Update() {
    menu::showPicture(*this, sost_Object_New, sost_Object_Tek);
    // Every value but 15 counts as 25 here, and a press turns it into 15: 40 shows the 25 picture,
    // then becomes 15.
    if (basicModule::fireDistance == 15)
        menu::setPicture(*this, texture15Rus, texture15Eng);
    else
        menu::setPicture(*this, texture25Rus, texture25Eng);
}

void menyDistance::OnPress() {
    menu::pressSetting(*this, sost_Object_Tek, clickSound,
                       [] { basicModule::fireDistance = basicModule::fireDistance == 15 ? 25 : 15; });
}
