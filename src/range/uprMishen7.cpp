#include "range/uprMishen7.h"

#include "core/basicModule.h"
#include "core/room_measures.h"
#include "engine/runtime.h"

void uprMishen7::Start() { rendComp = sharik ? sharik->renderer.get() : nullptr; }

void uprMishen7::Update() {
    const float dt = engine::deltaTime();
    // Not chosen, it waits at the start height at once: it never sinks.
    if (basicModule::tip_Mishen == 7) {
        sost_Object_New = true;
    } else {
        sost_Object_New = false;
        YMisheni = 0.8f;
    }

    if (sost_Object_New && YMisheni < 3.5f) YMisheni += 0.3f * dt;

    // At the top, or raised above it by a hit: the next balloon starts low at a new place.
    if (sost_Object_New && YMisheni >= 3.5f) {
        YMisheni = 0.8f;
        XMisheni = 1.4f - engine::random().range(0.0f, 2.8f);
        cvetNomer += 1;
        if (cvetNomer >= 4) cvetNomer = 0;
        engine::Texture* const colors[] = {sharTexturKr, sharTexturSr, sharTexturZe, sharTexturSi};
        if (rendComp) rendComp->material.mainTexture = colors[cvetNomer];
    }

    if (!sharik) return;
    sharik->setPosition({XMisheni, YMisheni, core::room::kHangingZ});
    if (mishenDan) {
        const engine::Vec3 at = mishenDan->position();
        mish_10X = at.x;
        mish_10Y = at.y;
    }
}
