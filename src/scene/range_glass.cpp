// The breakable targets: the bottle swinging on its rope under a gallows, the air balloon, and the two
// bursts of pieces that fly when a plate or the bottle breaks.
#include "assets/range_glass.h"

#include <string>

#include "range/mark_pool.h"
#include "range/uprMishen6.h"
#include "range/uprMishen7.h"
#include "range/uprOskolki.h"
#include "range/uprOskolkiBut.h"
#include "scene/components.h"
#include "scene/parts.h"
#include "scene/range.h"

namespace scene {

using engine::GameObject;
using engine::Vec3;

namespace {

const engine::Color kBottleGlass{0.20f, 0.62f, 0.26f, 1};

// The rig stands on the floor when up and sinks 2.5 into the pit behind the cover: below 2.3 down all of
// it is out of the shooter's sight, and that is where a broken bottle is replaced. The rope hangs from a
// hanger turned so that its own y axis runs down the range: the rope's turn about that axis swings the
// bottle across.
void bottle(engine::Runtime& rt) {
    using namespace assets;
    engine::Scene& s = rt.scene();
    engine::Resources& res = rt.resources();
    GameObject& rig = s.create("uprMishen6");
    rig.localPosition = {0, -2.5f, core::room::kHangingZ};
    auto& b = s.addBehaviour<uprMishen6>(rig);
    b.ugolMisheni = 30.0f;  // already swinging when the exercise is first chosen

    GameObject& stand = s.create("M6Stoika", &rig);
    const SolidModel frame = gallows(res);
    stand.addRenderer(frame.mesh, look(kStandWood));
    addColliders(stand, frame.colliders);

    GameObject& hanger = s.create("podves", &rig);
    hanger.localPosition = {0, kGallowsHeight, 0};
    hanger.setLocalEulerAngles({-90, 0, 0});  // its y toward the shooter, its z up

    GameObject& rope = s.create("verevka_Butil", &hanger);
    rope.addRenderer(ropeMesh(res), look({0.78f, 0.70f, 0.52f, 1}));
    b.verevka_Butil = &rope;

    GameObject& glass = s.create("M6Mishen", &rope);
    glass.localPosition = {0, 0, -(kRopeLength + kBottleHeight * 0.5f)};
    glass.setLocalEulerAngles({90, 0, 0});  // upright while the rope hangs straight down
    const SolidModel shape = assets::bottle(res);
    glass.addRenderer(shape.mesh, look(kBottleGlass));
    addColliders(glass, shape.colliders);
    b.butilka = &glass;
}

// The balloon waits at its start height behind the cover while another exercise is chosen.
void balloon(engine::Runtime& rt) {
    using namespace assets;
    engine::Scene& s = rt.scene();
    engine::Resources& res = rt.resources();
    GameObject& holder = s.create("uprMishen7");  // at the origin, unturned: the balloon's pose is its world pose
    auto& b = s.addBehaviour<uprMishen7>(holder);
    b.sharTexturKr = balloonTexture(res, 0);
    b.sharTexturSr = balloonTexture(res, 1);
    b.sharTexturZe = balloonTexture(res, 2);
    b.sharTexturSi = balloonTexture(res, 3);

    GameObject& ball = s.create("M7Mishen", &holder);
    ball.localPosition = {0, 0, core::room::kHangingZ};
    const SolidModel shape = assets::balloon(res);
    ball.addRenderer(shape.mesh, look({1, 1, 1, 1}, b.sharTexturKr));
    addColliders(ball, shape.colliders);
    b.sharik = &ball;

    GameObject& string = s.create("nitka", &ball);
    string.localPosition = {0, -kBalloonRadius * kBalloonStretch - 0.03f, 0};
    string.addRenderer(balloonStringMesh(res), look({0.92f, 0.92f, 0.90f, 1}));

    // Its middle as the shooter sees it, on the face toward him.
    GameObject& center = s.create("mishenDan", &ball);
    center.localPosition = {0, 0, -kBalloonRadius};
    b.mishenDan = &center;
}

// A rig at the world origin, unturned and unscaled, so the pieces' local places are offsets from the burst
// centre; the pieces wait parked until the first burst.
template <typename Burst>
Burst& shardBurst(engine::Runtime& rt, const std::string& name, engine::Color color, float size) {
    engine::Scene& s = rt.scene();
    GameObject& rig = s.create(name);
    rig.addSound();
    Burst& b = s.addBehaviour<Burst>(rig);
    for (int n = 0; n < range::kShardCount; ++n) {
        GameObject& piece = s.create("oskolok_" + std::to_string(n + 1), &rig);
        piece.localPosition = core::room::kParking;
        piece.addRenderer(assets::shardMesh(rt.resources(), n % 3, size), look(color));
        b.oskolok[n] = &piece;
    }
    return b;
}

}  // namespace

void buildRangeGlass(engine::Runtime& rt) {
    bottle(rt);
    balloon(rt);

    shardBurst<uprOskolki>(rt, "uprOskolki", kPlateColor, 0.11f).oskolkiSound = assets::shardLandClip(rt.resources());
    shardBurst<uprOskolkiBut>(rt, "uprOskolkiBut", kBottleGlass, 0.09f).butilkaSound =
        assets::bottleBreakClip(rt.resources());
}

}  // namespace scene
