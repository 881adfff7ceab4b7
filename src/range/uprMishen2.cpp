/*
 * Runs one frame of the turning plate rig: height and rotation first, then the hit requests, then
 * the centres read back from the markers, and last the return of hidden plates. The static fields
 * are the link to the shooting side: hide flags come in and are cleared here, scoring centres go
 * out. The order matters, because the return test reads the centres refreshed just before it.
 */
#include "range/uprMishen2.h"

#include "core/basicModule.h"
#include "core/room_measures.h"
#include "engine/runtime.h"
#include "range/target_rig.h"

void uprMishen2::ClassInit() {
    sost_Object_New = false;
    hideM1 = hideM2 = hideM3 = hideM4 = false;
    mish1_10X = mish1_10Y = mish1_10Z = 0.0f;
    mish2_10X = mish2_10Y = mish2_10Z = 0.0f;
    mish3_10X = mish3_10Y = mish3_10Z = 0.0f;
    mish4_10X = mish4_10Y = mish4_10Z = 0.0f;
}

void uprMishen2::Update() {
    bool* const hide[] = {&hideM1, &hideM2, &hideM3, &hideM4};
    float* const center[][3] = {{&mish1_10X, &mish1_10Y, &mish1_10Z},
                                {&mish2_10X, &mish2_10Y, &mish2_10Z},
                                {&mish3_10X, &mish3_10Y, &mish3_10Z},
                                {&mish4_10X, &mish4_10Y, &mish4_10Z}};
    engine::GameObject* const marker[] = {mishen1, mishen2, mishen3, mishen4};
    engine::GameObject* const plate[] = {mish1, mish2, mish3, mish4};
    engine::GameObject& rig = gameObject();
    const float dt = engine::deltaTime();

    sost_Object_New = basicModule::tip_Mishen == 2;
    YMisheni = range::riseOrSink(YMisheni, sost_Object_New, 1.0f, 0.0f, 2.0f, dt);
    rig.setPosition({0.0f, YMisheni, core::room::kTargetZ});

    // At 25 degrees per second a frame of 0.02 s turns the rig by 0.5 degrees.
    float angle = static_cast<float>(speed_Vr) * dt;
    if (napr_Vr != 0) angle = -angle;
    // Renormalised, so the turn of a whole evening does not wear the rotation out of shape.
    rig.setRotation(glm::normalize(rig.rotation() * engine::euler(0.0f, angle, 0.0f)));

    for (int n = 0; n < 4; ++n) {
        if (!*hide[n]) continue;
        if (plate[n]) plate[n]->setActive(false);
        *hide[n] = false;
        // The upper bound is exclusive: the direction becomes 0 or 1, the speed 20 to 29.
        napr_Vr = engine::random().range(0, 2);
        speed_Vr = engine::random().range(20, 30);
    }

    for (int n = 0; n < 4; ++n) {
        // Without a marker the centre keeps its last value, which the return test below still
        // reads.
        if (!marker[n]) continue;
        const engine::Vec3 at = marker[n]->position();
        *center[n][0] = at.x;
        *center[n][1] = at.y;
        *center[n][2] = at.z;
    }

    // A broken plate returns while its centre is low, out of the shooter's sight behind the cover.
    for (int n = 0; n < 4; ++n)
        if (plate[n] && !plate[n]->activeSelf() && *center[n][1] < 1.05f) plate[n]->setActive(true);
}
