#include "range/uprMishen4.h"

#include "core/basicModule.h"
#include "core/room_measures.h"
#include "engine/runtime.h"
#include "range/target_rig.h"

namespace {
constexpr float kFlickerPeriod = 0.1f;
constexpr int kFlickerFrames = 8;
constexpr int kPhase[] = {0, 1, 3, 5, 7};  // each flame's place in the cycle, so no two flicker alike
}  // namespace

void uprMishen4::Update() {
    engine::GameObject* const fire[] = {fire_1, fire_2, fire_3, fire_4, fire_5};
    bool* const hide[] = {&hideM1, &hideM2, &hideM3, &hideM4, &hideM5};
    engine::Texture* const picture[] = {texture_1, texture_2, texture_3, texture_4,
                                        texture_5, texture_6, texture_7, texture_8};
    const float dt = engine::deltaTime();

    sost_Object_New = basicModule::tip_Mishen == 4 && flagPodjig == 0;
    if (sost_Object_New) {
        YMisheni = range::riseOrSink(YMisheni, true, 1.0f, 0.0f, 2.0f, dt);
    } else if (YMisheni != 0.0f) {
        YMisheni = range::riseOrSink(YMisheni, false, 1.0f, 0.0f, 2.0f, dt);
        // Every arrival at the bottom lights all five, whether the rig was emptied or left.
        if (YMisheni == 0.0f) {
            for (engine::GameObject* f : fire)
                if (f) f->setActive(true);
            flagPodjig = 0;
        }
    }
    gameObject().setPosition({0.0f, YMisheni, core::room::kTargetZ});

    for (int n = 0; n < 5; ++n) {
        if (!*hide[n]) continue;
        if (fire[n]) fire[n]->setActive(false);
        *hide[n] = false;
    }

    bool allOut = true;
    for (engine::GameObject* f : fire)
        if (!f || f->activeSelf()) {
            allOut = false;
            break;
        }
    if (allOut) flagPodjig = 1;

    zadFrameFire += dt;
    if (zadFrameFire > kFlickerPeriod) {
        ++frameFire;
        zadFrameFire = 0.0f;  // the rest of a long frame is dropped: one picture per frame step at most
    }
    if (frameFire > kFlickerFrames || frameFire < 1) frameFire = 1;

    for (int n = 0; n < 5; ++n) {
        if (!fire[n] || !fire[n]->renderer) continue;
        const int j = (frameFire - 1 + kPhase[n]) % kFlickerFrames;
        fire[n]->renderer->material.mainTexture = picture[j];
    }
}
