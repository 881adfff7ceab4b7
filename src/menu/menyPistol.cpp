/*
 * Shows the picture pair of the pistol in basicModule::selectPistol and steps to the next pistol
 * when pressed. OnPress changes only the number; Update reads it anew each frame and the picture
 * follows.
 */
#include "menu/menyPistol.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"

void menyPistol::Start() { scale = menu::startPicture(*this, -88, -51, 177, 102); }

void menyPistol::Update() {
    menu::showPicture(*this, sost_Object_New, sost_Object_Tek);
    switch (basicModule::selectPistol) {
        case 0:
            menu::setPicture(*this, textureBerettaRus, textureBerettaEng);
            break;
        case 1:
            menu::setPicture(*this, textureLugerRus, textureLugerEng);
            break;
        case 2:
            menu::setPicture(*this, textureColtRus, textureColtEng);
            break;
        case 3:
            menu::setPicture(*this, texturePMRus, texturePMEng);
            break;
        case 4:
            menu::setPicture(*this, textureDesertRus, textureDesertEng);
            break;
        default:
            break;  // a stored value outside the cycle keeps the last picture
    }
}

void menyPistol::OnPress() {
    menu::pressSetting(*this, sost_Object_Tek, clickSound, [] {
        // A reference, so the assignments below write the setting itself.
        int& p = basicModule::selectPistol;
        // The cycle is 0, 1, 2, 3, 4, 0: 3 becomes 4 and 4 wraps to 0, while a value outside 0..4
        // stays as it is.
        if (p >= 0 && p <= 3)
            p = p + 1;
        else if (p == 4)
            p = 0;
    });
}
