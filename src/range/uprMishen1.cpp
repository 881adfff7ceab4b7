#include "range/uprMishen1.h"

#include "core/basicModule.h"
#include "core/room_measures.h"
#include "engine/runtime.h"
#include "range/target_rig.h"

void uprMishen1::Update() {
    sost_Object_New = basicModule::tip_Mishen == 1;
    YMisheni = range::riseOrSink(YMisheni, sost_Object_New, 1.0f, 0.0f, 2.0f, engine::deltaTime());

    // The drift never stops, not even while the rig is down; it turns back from wherever the last step
    // left it, so a long frame may carry it past the bound.
    const float step = 0.05f * engine::deltaTime();
    if (NDMisheni != 0) {
        XMisheni += step;
        if (XMisheni >= 0.9f) NDMisheni = 0;
    } else {
        XMisheni -= step;
        if (XMisheni <= -0.9f) NDMisheni = 1;
    }

    gameObject().setPosition({XMisheni, YMisheni, core::room::kTargetZ});
    const engine::Vec3 at = gameObject().position();
    mish10X = at.x;
    mish10Y = at.y + 0.6f;
    mish10Z = at.z;
}
