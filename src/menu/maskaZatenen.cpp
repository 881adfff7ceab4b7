#include "menu/maskaZatenen.h"

#include "engine/runtime.h"
#include "menu/menu_item.h"

void maskaZatenen::Start() {
    scale = menu::startPicture(*this, -kReferenceWidth / 2, -kReferenceHeight / 2, kReferenceWidth, kReferenceHeight);
}

void maskaZatenen::Update() { menu::showPicture(*this, sost_Maska_New, sost_Maska_Tek); }
