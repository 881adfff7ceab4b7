#include "aiming/upravlenie.h"

#include <algorithm>
#include <array>

#include "aiming/joyCentr.h"
#include "aiming/joyStrelki.h"
#include "aiming/knFire.h"
#include "aiming/stick_layout.h"
#include "aiming/uprPistol.h"
#include "core/basicModule.h"
#include "core/pistols.h"
#include "engine/runtime.h"

void upravlenie::Awake() { koefUgol = 350.0f; }

void upravlenie::Start() {
    screenW = static_cast<float>(engine::screenWidth());
    screenH = static_cast<float>(engine::screenHeight());
}

namespace {
// Every zone edge counts as inside. An edge worked out in single precision can lie an ulp or two past the
// touch on that very pixel (0.85 - 0.15 gives 0.70000005, the pixel 0.7 of the width 0.69999999), so each
// bound takes a margin far below a pixel on any screen.
constexpr float kEdgeMargin = 1e-5f;
bool within(float v, float lo, float hi) { return v >= lo - kEdgeMargin && v <= hi + kEdgeMargin; }
}  // namespace

bool upravlenie::inStickZone() const {
    return within(touch_PozX, nach_PozX - 0.3f, nach_PozX + 0.3f) && within(touch_PozY, 0.0f, 0.7f);
}

bool upravlenie::inTriggerZone() const {
    return within(touch_PozX, knop_PozX - 0.15f, knop_PozX + 0.15f) && within(touch_PozY, 0.1f, 0.55f);
}

void upravlenie::followQuestionTouches(const engine::Input& in) {
    // The phase machine, which opens the question, steps before this behaviour, and only the answers' press
    // handlers close it between two frame steps: a touch that went down since the last step went down while
    // the question was open if that step saw it open. One that went down as it opened is its too.
    const bool open = questionWasOpen || basicModule::fireExit;
    questionWasOpen = basicModule::fireExit;

    // A lifted touch is forgotten, and a touch number used again starts afresh.
    std::erase_if(questionTouches, [&](int id) {
        for (int i = 0; i < in.touchCount(); ++i)
            if (in.touch(i).id == id) return in.touch(i).phase == engine::TouchPhase::Began;
        return true;
    });
    if (open)
        for (int i = 0; i < in.touchCount(); ++i)
            if (in.touch(i).phase == engine::TouchPhase::Began) questionTouches.push_back(in.touch(i).id);

    if (in.pointerPressed())
        questionPointer = open;
    else if (!in.pointerHeld() && !in.pointerReleased())
        questionPointer = false;
}

bool upravlenie::belongsToQuestion(const engine::Touch& t) const {
    return std::find(questionTouches.begin(), questionTouches.end(), t.id) != questionTouches.end();
}

void upravlenie::Update() {
    const engine::Input& in = engine::input();
    followQuestionTouches(in);

    if (sost_Object_New != sost_Object_Tek) {
        if (sost_Object_New) {
            joyCentr::sost_Object_New = true;
            joyStrelki::sost_Object_New = true;
            if (basicModule::fireMetod == 1) knFire::sost_Object_New = true;
            nach_PozX = tek_PozX = aiming::stickCenterX();
            nach_PozY = tek_PozY = aiming::kStickCenterY;
            otkl_JoyX = otkl_JoyY = 0.0f;
            tekUgolX = tekUgolY = 0.0f;  // the goal angles and the freeze timer stay as they are
            knop_PozX = aiming::fireButtonX();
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

    if (basicModule::fireMetod == 1 && in.touchCount() >= 1) {
        for (int i = 0; i < in.touchCount(); ++i) {
            const engine::Touch& t = in.touch(i);
            if (belongsToQuestion(t)) continue;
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
    if (basicModule::fireMetod != 0 || questionPointer) return;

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
    const std::array<engine::SoundClip*, core::kPistolCount> clips{berettaSound, lugerSound, coltSound, PMSound,
                                                                   DesertSound};
    const int p = basicModule::selectPistol;
    if (p >= 0 && p < core::kPistolCount) playOneShot(clips[static_cast<size_t>(p)], 1.0f);
}
