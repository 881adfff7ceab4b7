/*
 * Holds a full-screen picture for a set time, then fades it out and switches it off.
 */
#include "menu/zastavka.h"

#include "engine/runtime.h"
#include "menu/menu_item.h"

void zastavka::Start() {
    scale = menu::startPicture(*this, -core::kReferenceWidth / 2, -core::kReferenceHeight / 2, core::kReferenceWidth,
                               core::kReferenceHeight);
}

void zastavka::Update() {
    if (zadZastavki < kHold) zadZastavki += engine::deltaTime();
    if (zadZastavki < kHold) return;
    engine::ScreenPicture& p = picture();
    if (!p.enabled) return;
    zadZastavki = kHold;
    // At 0.8 per second the fade from 1 to 0 takes 1.25 s.
    alpha_Zastavki -= kFadeRate * engine::deltaTime();
    if (alpha_Zastavki <= 0) {
        alpha_Zastavki = 0;
        p.enabled = false;
    }
    p.color.a = alpha_Zastavki;
}
