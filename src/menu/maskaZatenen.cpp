/*
 * Lays a picture over the whole reference area, offset by half its size on both axes to centre it
 * on the origin, and follows sost_Maska_New each frame.
 */
#include "menu/maskaZatenen.h"

#include "engine/runtime.h"
#include "menu/menu_item.h"

void maskaZatenen::Start() {
    scale = menu::startPicture(*this, -core::kReferenceWidth / 2, -core::kReferenceHeight / 2, core::kReferenceWidth,
                               core::kReferenceHeight);
}

void maskaZatenen::Update() { menu::showPicture(*this, sost_Maska_New, sost_Maska_Tek); }
