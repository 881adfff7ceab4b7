/*
 * Shows the picture for the value in basicModule::chuvUpr and moves that value one step on a
 * press. Update reads it anew each frame, so OnPress changes no picture itself.
 */
#include "menu/menyChuv.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"

void menyChuv::Start() { scale = menu::startPicture(*this, -88, -51, 177, 102); }

void menyChuv::Update() {
    menu::showPicture(*this, sost_Object_New, sost_Object_Tek);
    // Exact comparisons: a stored value between the steps shows no picture of its own.
    const float c = basicModule::chuvUpr;
    // Small whole numbers are exact in a float, so == reliably matches the values OnPress writes.
    if (c == 1.0f)
        menu::setPicture(*this, textureChuv1Rus, textureChuv1Eng);
    else if (c == 2.0f)
        menu::setPicture(*this, textureChuv2Rus, textureChuv2Eng);
    else if (c == 3.0f)
        menu::setPicture(*this, textureChuv3Rus, textureChuv3Eng);
    else if (c == 4.0f)
        menu::setPicture(*this, textureChuv4Rus, textureChuv4Eng);
    else if (c == 5.0f)
        menu::setPicture(*this, textureChuv5Rus, textureChuv5Eng);
}

void menyChuv::OnPress() {
    // The steps wrap: 4 becomes 5, and 5 becomes 1. A value between them, such as 2.5, matches no
    // branch and stays, yet the save request and click still follow.
    menu::pressSetting(*this, sost_Object_Tek, clickSound, [] {
        float& c = basicModule::chuvUpr;
        if (c == 1.0f)
            c = 2.0f;
        else if (c == 2.0f)
            c = 3.0f;
        else if (c == 3.0f)
            c = 4.0f;
        else if (c == 4.0f)
            c = 5.0f;
        else if (c == 5.0f)
            c = 1.0f;
    });
}
