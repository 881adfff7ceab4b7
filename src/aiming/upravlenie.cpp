#include "aiming/upravlenie.h"

#include "aiming/joyCentr.h"
#include "aiming/joyStrelki.h"
#include "aiming/knFire.h"
#include "aiming/stick_layout.h"
#include "aiming/uprPistol.h"
#include "core/basicModule.h"
#include "engine/runtime.h"

ENGINE_CLASS_INIT(upravlenie);

void upravlenie::Awake() { koefUgol = 350.0f; }

void upravlenie::Start() {
    screenW = static_cast<float>(engine::screenWidth());
    screenH = static_cast<float>(engine::screenHeight());
}

bool upravlenie::inStickZone() const {
    return touch_PozX >= nach_PozX - 0.3f && touch_PozX <= nach_PozX + 0.3f && touch_PozY >= 0.0f && touch_PozY <= 0.7f;
}

bool upravlenie::inTriggerZone() const {
    return touch_PozX >= knop_PozX - 0.15f && touch_PozX <= knop_PozX + 0.15f && touch_PozY >= 0.1f &&
           touch_PozY <= 0.55f;
}

void upravlenie::Update() {
    if (sost_Object_New != sost_Object_Tek) {
        if (sost_Object_New) {
            joyCentr::sost_Object_New = true;
            joyStrelki::sost_Object_New = true;
            if (basicModule::fireMetod == 1) knFire::sost_Object_New = true;
            nach_PozX = tek_PozX = stickCentreX();
            nach_PozY = tek_PozY = kStickCentreY;
            otkl_JoyX = otkl_JoyY = 0.0f;
            tekUgolX = tekUgolY = 0.0f;  // the goal angles and the freeze timer stay as they are
            knop_PozX = fireButtonX();
            koefUgol = basicModule::fireDistance == 15 ? 350.0f : 250.0f;
        } else {
            joyCentr::sost_Object_New = false;
            joyStrelki::sost_Object_New = false;
            knFire::sost_Object_New = false;
        }
        sost_Object_Tek = sost_Object_New;
    }

    // While the end-of-series confirmation is open the controls are inert and the freeze timer waits.
    if (!sost_Object_Tek || basicModule::fireExit) return;

    const float dt = engine::deltaTime();
    if (zadUpr > 0.0f) {
        zadUpr -= dt;
        if (zadUpr < 0.0f) zadUpr = 0.0f;
    }

    const engine::Input& in = engine::input();
    if (basicModule::fireMetod == 1 && in.touchCount() >= 1) {
        for (int i = 0; i < in.touchCount(); ++i) {
            const engine::Touch& t = in.touch(i);
            touch_PozX = t.position.x / screenW;
            touch_PozY = t.position.y / screenH;
            if (inTriggerZone() && t.phase == engine::TouchPhase::Began && basicModule::kolPatron >= 1) {
                zadUpr = 0.3f;
                trigger();
            }
            if (inStickZone()) {
                if (zadUpr == 0.0f) {
                    tek_PozX = touch_PozX;
                    tek_PozY = touch_PozY;
                }
                stickStep();
            }
        }
    }
    if (basicModule::fireMetod != 0) return;

    if (in.pointerHeld()) {
        touch_PozX = in.pointerPosition().x / screenW;
        touch_PozY = in.pointerPosition().y / screenH;
        if (inStickZone()) {
            tek_PozX = touch_PozX;
            tek_PozY = touch_PozY;
            stickStep();
        }
    }
    if (in.pointerReleased()) {
        touch_PozX = in.pointerPosition().x / screenW;
        touch_PozY = in.pointerPosition().y / screenH;
        if (inStickZone() && basicModule::kolPatron >= 1) trigger();
    }
}

void upravlenie::stickStep() {
    if (tek_PozX < nach_PozX - 0.15f) tek_PozX = nach_PozX - 0.15f;
    if (tek_PozX > nach_PozX + 0.15f) tek_PozX = nach_PozX + 0.15f;
    if (tek_PozY < 0.0f) tek_PozY = 0.0f;
    if (tek_PozY > 0.6f) tek_PozY = 0.6f;

    otkl_JoyX = (nach_PozY - tek_PozY) / 10.0f;
    otkl_JoyY = (nach_PozX - tek_PozX) / 10.0f;
    celUgolX = 0.0f - otkl_JoyX * koefUgol;
    celUgolY = 0.0f - otkl_JoyY * koefUgol;

    // Each pass closes the fraction k * dt of the gap; the second test pulls an overshoot back.
    const float k = basicModule::chuvUpr;
    const float dt = engine::deltaTime();
    if (tekUgolX < celUgolX) engine::setIfFinite(tekUgolX, tekUgolX + (celUgolX - tekUgolX) * k * dt);
    if (tekUgolX > celUgolX) engine::setIfFinite(tekUgolX, tekUgolX - (tekUgolX - celUgolX) * k * dt);
    if (tekUgolY < celUgolY) engine::setIfFinite(tekUgolY, tekUgolY + (celUgolY - tekUgolY) * k * dt);
    if (tekUgolY > celUgolY) engine::setIfFinite(tekUgolY, tekUgolY - (tekUgolY - celUgolY) * k * dt);
}

void upravlenie::trigger() {
    uprPistol::fazaVistrel = 1;
    if (!basicModule::soundOn) return;
    engine::SoundClip* clips[] = {berettaSound, lugerSound, coltSound, PMSound, DesertSound};
    const int p = basicModule::selectPistol;
    if (p >= 0 && p <= 4) playOneShot(clips[p], 1.0f);
}
