#include "aiming/uprCamera.h"

#include <cmath>

#include "aiming/upravlenie.h"
#include "core/basicModule.h"
#include "core/room_measures.h"
#include "engine/runtime.h"

void uprCamera::Update() {
    engine::GameObject& o = gameObject();
    const float dt = engine::deltaTime();
    o.setRotation(engine::euler(-upravlenie::tekUgolX, upravlenie::tekUgolY, 0.0f));

    // 10 units a second either way, landing exactly on the distance's depth; any other distance stays put.
    if (basicModule::fireDistance == 25 && cameraPozitionZ > core::room::kFarEyeZ) cameraPozitionZ += -10.0f * dt;
    if (basicModule::fireDistance == 25 && cameraPozitionZ < core::room::kFarEyeZ)
        cameraPozitionZ = core::room::kFarEyeZ;
    if (basicModule::fireDistance == 15 && cameraPozitionZ < core::room::kNearEyeZ) cameraPozitionZ += 10.0f * dt;
    if (basicModule::fireDistance == 15 && cameraPozitionZ > core::room::kNearEyeZ)
        cameraPozitionZ = core::room::kNearEyeZ;

    const engine::Vec3 p = o.position();
    o.setPosition({p.x, p.y, cameraPozitionZ});

    // Five times the aim may overflow where the aim itself did not; the light then keeps its last pose.
    const float lightPitch = upravlenie::tekUgolX * 5.0f + 75.0f, lightYaw = 45.0f - upravlenie::tekUgolY * 5.0f;
    if (podsvetka && std::isfinite(lightPitch) && std::isfinite(lightYaw))
        podsvetka->localRotation = engine::euler(lightPitch, lightYaw, 0.0f);
}
