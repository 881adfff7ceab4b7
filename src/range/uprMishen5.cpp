/*
 * Runs the duel on its rig. Update moves the rig, restarts the round on arrival at either end,
 * plays the duel only while the rig is fully up, and then places the three figures in every case.
 * zadPodem is the clock of a round, counted from the draw; both shots, their flashes and the
 * retreat are timed by it. Within a frame the duel goes through retreat, draw, rise, shots and
 * fall-back in that order. A podKovboy of 0 means nobody is current, so nobody rises, fires or
 * tips over.
 */
#include "range/uprMishen5.h"

#include "aiming/upravlenie.h"
#include "core/basicModule.h"
#include "core/room_measures.h"
#include "engine/runtime.h"
#include "range/target_rig.h"
#include "results/rezKovboy.h"

namespace {

constexpr float kUp = 0.0f;
constexpr float kDown = -1.0f;
constexpr float kRigSpeed = 2.0f;
constexpr float kCowboyTop = 1.2f;
constexpr float kCowboyX[] = {0.8f, 0.0f, -0.8f};
constexpr float kTimerCap = 10.0f;
constexpr float kFirstShot = 1.8f, kFirstShotEnd = 1.85f, kFirstFlashOff = 1.87f;
constexpr float kSecondShot = 2.0f, kSecondShotEnd = 2.05f, kSecondFlashOff = 2.07f;
constexpr float kGoDown = 2.1f;
constexpr float kFallBackRate = -180.0f;  // degrees per second

}  // namespace

// Any number other than 1 or 2 selects the third cowboy, so podKovboy has to be checked against 0
// before it is passed here or to angle.
float& uprMishen5::height(int cowboy) { return cowboy == 1 ? YKovboy_1 : cowboy == 2 ? YKovboy_2 : YKovboy_3; }

float& uprMishen5::angle(int cowboy) { return cowboy == 1 ? UKovboy_1 : cowboy == 2 ? UKovboy_2 : UKovboy_3; }

// With no current cowboy there is no flash to show or hide.
engine::GameObject* uprMishen5::flash(int cowboy, bool first) const {
    switch (cowboy) {
        case 1:
            return first ? fire_K1P : fire_K1L;
        case 2:
            return first ? fire_K2P : fire_K2L;
        case 3:
            return first ? fire_K3P : fire_K3L;
        default:
            return nullptr;
    }
}

void uprMishen5::Update() {
    const float dt = engine::deltaTime();

    sost_Object_New = basicModule::tip_Mishen == 5;
    // The height before the step tells arriving from resting; without it the round would restart
    // in every frame the rig spends at the top.
    const float before = YMisheni;
    YMisheni = range::riseOrSink(YMisheni, sost_Object_New, kUp, kDown, kRigSpeed, dt);
    const bool rising = sost_Object_New && before != kUp;
    const bool sinking = !sost_Object_New && before != kDown;
    if (rising && YMisheni == kUp) {
        arrive();
        hideFlashes();
    }
    if (sinking) {
        if (YMisheni == kDown) arrive();
        hideFlashes();  // the duel stops at once, whoever was firing
    }
    gameObject().setPosition({0.0f, YMisheni, core::room::kTargetZ});

    // This already runs in the frame of arrival, where arrive has put all heights at 0, so a
    // cowboy is drawn at once.
    if (YMisheni == kUp) duel(dt);
    placeCowboys();
}

// At either end of its travel the rig starts over; the shot flags wait for the next draw.
void uprMishen5::arrive() {
    for (int n = 1; n <= 3; ++n) height(n) = angle(n) = 0.0f;
    zadPodem = 0.0f;
    podKovboy = 0;
}

void uprMishen5::hideFlashes() {
    for (engine::GameObject* f : {fire_K1L, fire_K1P, fire_K2L, fire_K2P, fire_K3L, fire_K3P})
        if (f) f->setActive(false);
}

void uprMishen5::duel(float dt) {
    if (zadPodem < kTimerCap) zadPodem += dt;

    // Retreat runs at one unit per second: from 1.2 it takes 1.2 s, so the next draw comes about
    // 3.3 s after the last.
    if (zadPodem > kGoDown) {
        podKovboy = 0;
        for (int n = 1; n <= 3; ++n) {
            float& h = height(n);
            if (h <= 0.0f) continue;
            h -= dt;
            // The tilt is cleared only at the bottom, so a cowboy who was hit goes down still
            // tipped.
            if (h <= 0.0f) h = angle(n) = 0.0f;
        }
    }

    // The rise below lifts the drawn cowboy in the same frame, which keeps this test from drawing
    // again in the next one.
    if (YKovboy_1 == 0.0f && YKovboy_2 == 0.0f && YKovboy_3 == 0.0f) {
        int next = engine::random().range(1, 4);
        // Draws run from 1 to 3. If 3 came last, another 3 becomes 4 and wraps to 1.
        if (next == podKovboyOld) next += 1;
        if (next >= 4) next = 1;
        podKovboy = podKovboyOld = next;
        zadPodem = 0.0f;
        KovboyFire1 = KovboyFire2 = ubitKovboy = false;
        // Decided once per draw: a later change of kolPatron counts only from the next cowboy on.
        blokVistrel = basicModule::kolPatron <= 0;
    }

    if (podKovboy != 0) {
        float& h = height(podKovboy);
        if (h < kCowboyTop) {
            h += dt;
            if (h > kCowboyTop) h = kCowboyTop;
        }
    }

    // He fires only at a shooter who can answer: in a series, with the confirmation closed.
    if (!ubitKovboy && !blokVistrel && upravlenie::sost_Object_New && !basicModule::fireExit) shots();

    // At this rate a cowboy tips 90 degrees in half a second.
    if (ubitKovboy && podKovboy != 0) angle(podKovboy) += kFallBackRate * dt;
}

void uprMishen5::shots() {
    engine::GameObject* first = flash(podKovboy, true);
    engine::GameObject* second = flash(podKovboy, false);
    // The flag limits the shot to one frame of its window, so the point is taken and the sound
    // started once.
    if (!KovboyFire1 && zadPodem >= kFirstShot && zadPodem < kFirstShotEnd) {
        if (first) first->setActive(true);
        KovboyFire1 = true;
        // The score never goes below 0: at 0 the shot costs nothing and shows no penalty.
        if (basicModule::tekScore >= 1) {
            rezKovboy::sost_Object_New = true;
            basicModule::tekScore -= 1;
        }
        if (basicModule::soundOn) playOneShot(coltSound, 1.0f);
    }
    // The second shot depends on the first having been fired, and it leaves the score alone.
    if (KovboyFire1 && !KovboyFire2 && zadPodem >= kSecondShot && zadPodem < kSecondShotEnd) {
        if (second) second->setActive(true);
        KovboyFire2 = true;
        if (basicModule::soundOn) playOneShot(coltSound, 1.0f);
    }
    if (KovboyFire1 && zadPodem >= kFirstFlashOff && first) first->setActive(false);
    if (KovboyFire2 && zadPodem >= kSecondFlashOff && second) second->setActive(false);
}

void uprMishen5::placeCowboys() {
    engine::GameObject* const cowboy[] = {kovboy_1, kovboy_2, kovboy_3};
    for (int n = 1; n <= 3; ++n) {
        engine::GameObject* c = cowboy[n - 1];
        if (!c) continue;
        c->localPosition = {kCowboyX[n - 1], 0.0f, height(n)};
        c->setLocalEulerAngles({angle(n), 0.0f, 0.0f});
    }
}
