/*
 * Picks a picture pair by stick side and firing method, and flips the side when pressed. Update
 * rereads both settings each frame, so a new firing method shows here without a message from its
 * own button.
 */
#include "menu/menyMesto.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"

void menyMesto::Start() { scale = menu::startPicture(*this, -88, -51, 177, 102); }

void menyMesto::Update() {
    menu::showPicture(*this, sost_Object_New, sost_Object_Tek);
    // A nonzero side counts as left.
    const bool left = basicModule::joyMesto != 0;
    switch (basicModule::fireMetod) {
        case 0:
            left ? menu::setPicture(*this, textureDLORus, textureDLOEng)
                 : menu::setPicture(*this, textureDPORus, textureDPOEng);
            break;
        case 1:
            left ? menu::setPicture(*this, textureDLNRus, textureDLNEng)
                 : menu::setPicture(*this, textureDPNRus, textureDPNEng);
            break;
        default:
            break;  // a stored firing method outside 0 and 1 keeps the last picture
    }
}

void menyMesto::OnPress() {
    // The change handed over turns 0 into 1 and a nonzero side into 0.
    menu::pressSetting(*this, sost_Object_Tek, clickSound,
                       [] { basicModule::joyMesto = basicModule::joyMesto == 0 ? 1 : 0; });
}
