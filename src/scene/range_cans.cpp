// The cans of exercise 3 on their four stands and the five candles of exercise 4, at the target line.
#include "assets/range_cans.h"

#include <string>

#include "core/room_measures.h"
#include "range/raschetPuli.h"
#include "range/uprMishen3.h"
#include "range/uprMishen4.h"
#include "scene/components.h"
#include "scene/parts.h"

namespace scene {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kCanStandX[] = {0.6f, 0.2f, -0.2f, -0.6f};  // in the rig's frame, whose x runs to the left
constexpr float kCanStandStart[] = {0.0f, -0.6f, -0.6f, -0.6f};
constexpr float kCandleSpacing = 0.4f;

// Stands and cans are built in the rig's frame, whose z is up and y away from the shooter, so the heights
// and the depth of a falling can are its local z and y. That frame's x runs to the shooter's left, and
// stand 1 stands at the left end of the row.
void cans(engine::Runtime& rt) {
    using namespace assets;
    engine::Scene& s = rt.scene();
    engine::Resources& res = rt.resources();
    GameObject& rig = s.create("uprMishen3");
    rig.localPosition = {0, 0, core::room::kTargetZ};
    rig.setLocalEulerAngles({-90, 180, 0});
    rig.addSound();
    auto& b = s.addBehaviour<uprMishen3>(rig);
    b.bankaSound = canClip(res);

    GameObject** stand[] = {&b.stoika_1, &b.stoika_2, &b.stoika_3, &b.stoika_4};
    GameObject** can[] = {&b.banka_1, &b.banka_2, &b.banka_3, &b.banka_4};
    for (int n = 0; n < kCanCount; ++n) {
        GameObject& st = s.create("M3Stoika" + std::to_string(n + 1), &rig);
        st.localPosition = {kCanStandX[n], 0, kCanStandStart[n]};
        const SolidModel model = canStand(res);
        st.addRenderer(model.mesh, look({0.30f, 0.31f, 0.33f, 1}));
        addColliders(st, model.colliders);
        *stand[n] = &st;

        GameObject& c = s.create("M3Mishen" + std::to_string(n + 1), &st);
        c.localPosition = {0, 0, 0.6f};
        c.addRenderer(canMesh(res), look({1, 1, 1, 1}, canTexture(res, n + 1)));
        c.addCollider(boxCollider({0, 0, 0}, {2 * kCanRadius, 2 * kCanRadius, kCanHeight}));
        *can[n] = &c;
    }
}

// Five candles in a row, numbered from the shooter's left. Each flame is a picture facing the shooter with
// a material of its own, so the five can show different pictures of the flicker at once; its collider is
// the flame's, so a flame that is out cannot be hit.
void candles(engine::Runtime& rt) {
    using namespace assets;
    engine::Scene& s = rt.scene();
    engine::Resources& res = rt.resources();
    GameObject& rig = s.create("uprMishen4");
    rig.localPosition = {0, 0, core::room::kTargetZ};
    auto& b = s.addBehaviour<uprMishen4>(rig);
    engine::Texture** picture[] = {&b.texture_1, &b.texture_2, &b.texture_3, &b.texture_4,
                                   &b.texture_5, &b.texture_6, &b.texture_7, &b.texture_8};
    for (int k = 0; k < kFlameFrames; ++k) *picture[k] = flameTexture(res, k + 1);

    GameObject** fire[] = {&b.fire_1, &b.fire_2, &b.fire_3, &b.fire_4, &b.fire_5};
    const float root = kCandleTop + 0.004f;  // the flame's root just above the wax
    for (int n = 0; n < 5; ++n) {
        GameObject& st = s.create("M4Stoika" + std::to_string(n + 1), &rig);
        st.localPosition = {kCandleSpacing * static_cast<float>(n - 2), 0, 0};
        const SolidModel stand = candleStand(res), body = candle(res);
        st.addRenderer(stand.mesh, look({0.55f, 0.42f, 0.20f, 1}));
        addColliders(st, stand.colliders);

        // The wax is drawn on an object of its own and hit as the stand it stands on.
        GameObject& wax = s.create("svecha", &st);
        wax.localPosition = {0, kCandleTop, 0};
        wax.addRenderer(body.mesh, look({0.80f, 0.76f, 0.64f, 1}));
        addColliders(st, body.colliders, wax.localPosition);

        GameObject& f = s.create("M4Mishen" + std::to_string(n + 1), &st);
        f.localPosition = {0, root - kFlameBase * kFlameHeight + kFlameHeight * 0.5f, 0};
        f.addRenderer(flameMesh(res), glow(*picture[0]));
        // A little larger than the bright body, which sways within it.
        const float bodyMid = root + kFlameHeight * 0.3f - f.localPosition.y;
        f.addCollider(boxCollider({0, bodyMid, 0}, {kFlameWidth * 0.5f, kFlameHeight * 0.65f, 0.05f}));
        *fire[n] = &f;
    }
}

}  // namespace

void buildCansAndCandles(engine::Runtime& rt) {
    cans(rt);
    candles(rt);
}

}  // namespace scene
