#include "range/uprMishen6.h"

#include <cmath>

#include "core/basicModule.h"
#include "core/room_measures.h"
#include "engine/runtime.h"
#include "range/target_rig.h"

void uprMishen6::Update() {
    const float dt = engine::deltaTime();
    sost_Object_New = basicModule::tip_Mishen == 6;

    // A broken bottle goes down to be replaced, chosen or not; only a whole one comes up.
    const bool whole = !butilka || butilka->activeSelf();
    YMisheni = range::riseOrSink(YMisheni, sost_Object_New && whole, 0.0f, -2.5f, 3.0f, dt);
    gameObject().setPosition({0.0f, YMisheni, core::room::kHangingZ});

    // Fast through the middle, slow at the ends; the step that passes a bound is kept and the swing turns
    // back from there in the next frame.
    if (naprVraMisheni == 1) {
        ugolMisheni += 2.8f * (46.0f - std::fabs(ugolMisheni)) * dt;
        if (ugolMisheni > 45.0f) naprVraMisheni = 2;
    } else if (naprVraMisheni == 2) {
        ugolMisheni -= 2.8f * (46.0f - std::fabs(ugolMisheni)) * dt;
        if (ugolMisheni < -45.0f) naprVraMisheni = 1;
    }
    if (verevka_Butil) verevka_Butil->setLocalEulerAngles({0.0f, ugolMisheni, 0.0f});

    if (!butilka) return;
    const engine::Vec3 at = butilka->position();
    mish_KX = at.x;
    mish_KY = at.y;

    if (butilkaSbita) {
        butilka->setActive(false);
        butilkaSbita = false;
    }
    // Low enough that the cover hides the rig: the new bottle cannot be seen appearing.
    if (!butilka->activeSelf() && YMisheni < -2.3f) butilka->setActive(true);
}
