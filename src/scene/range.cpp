// The range's targets and marks: the paper target on its stand, the turning plates, the three mark pools,
// and the shot resolution on the shot object that rides on the held pistol.
#include "scene/range.h"

#include <cmath>
#include <string>

#include "assets/meshes.h"
#include "assets/range.h"
#include "core/room_measures.h"
#include "range/mark_pool.h"
#include "range/raschetPuli.h"
#include "range/uprDirkaM.h"
#include "range/uprDirkaS.h"
#include "range/uprKlaksa.h"
#include "range/uprMishen1.h"
#include "range/uprMishen2.h"
#include "scene/components.h"
#include "scene/parts.h"

namespace scene {

using engine::GameObject;
using engine::Vec3;

namespace {

using assets::kPaperSide;
using assets::kPaperThickness;
using assets::kPlateRadius;
using assets::kPlateThickness;
constexpr float kWheelRadius = 0.6f;  // plate centres from the rig's axis
using core::room::kTargetZ;
constexpr float kPlatesUp = 1.0f;  // the plates' rig origin, on the wheel's axis, while the rig is up
const engine::Color kSteel{0.24f, 0.25f, 0.27f, 1};

// The plates' apron: a broken plate comes back once its centre is below 1.05, its rim then at most
// kPlateRadius higher. The apron stands just before the plates, and its top edge hides that rim on the
// plate's back face from the nearer eye (the farther one looks flatter over it) with 3 mm to spare: it
// hides no more of the wheel than the come-back needs, and the cover hides the rest below.
constexpr float kApronBack = kTargetZ - 0.04f;  // its face toward the plates
constexpr float kApronWidth = 1.6f;             // the wheel with its plates is 1.46 across
constexpr float kComeBackRim = 1.05f + kPlateRadius;
constexpr float kApronTop = core::room::kEyeY -
                            (core::room::kEyeY - kComeBackRim) * (kApronBack - core::room::kNearEyeZ) /
                                (kTargetZ + kPlateThickness - core::room::kNearEyeZ) +
                            0.003f;
// The apron's middle from the rig's origin: it stands on the floor while the rig is up.
const Vec3 kApronFromAxis{0, kApronTop * 0.5f - kPlatesUp, kApronBack - assets::kPlateApronThickness * 0.5f - kTargetZ};

// The apron rides on the plates' rig so that it rises and sinks with it, but the rig turns as a whole with
// its wheel: each frame, after the rig's turn, the apron takes the turn back and stands level again, and
// its shape on the wheel's stand goes with it, so a shot meets it as part of that stand.
class ApronHolder : public engine::Behaviour {
public:
    // Gives the stand one more shape, the apron's `shape` in the apron's own frame.
    ApronHolder(GameObject& stand, const engine::Collider& shape)
        : stand_(stand), shape_(shape), index_(stand.colliders.size()) {
        stand.addCollider(shape);
    }
    void Update() override { hold(); }

    void hold() {
        GameObject& apron = gameObject();
        apron.setRotation({1, 0, 0, 0});
        apron.setPosition(apron.parent()->position() + kApronFromAxis);
        const engine::Quat toStand = glm::inverse(stand_.rotation());
        stand_.colliders[index_] =
            movedShape(shape_, toStand * (apron.position() - stand_.position()), toStand * apron.rotation());
    }

private:
    GameObject& stand_;
    engine::Collider shape_;
    size_t index_;
};

// The rig stands at depth 15 and rises to height 1; the paper's face lies in the rig's plane, so a hit
// on it is as deep as the ten's centre and only its distance across the paper counts.
GameObject& paperTarget(engine::Runtime& rt) {
    engine::Scene& s = rt.scene();
    GameObject& rig = s.create("uprMishen1");
    rig.localPosition = {0, 1, kTargetZ};
    s.addBehaviour<uprMishen1>(rig);

    GameObject& paper = s.create("M1Mishen", &rig);
    paper.localPosition = {0, 0.6f, 0};
    paper.addRenderer(assets::paperMesh(rt.resources()),
                      look({0.72f, 0.71f, 0.69f, 1}, assets::paperTargetTexture(rt.resources())));
    paper.addCollider(boxCollider({0, 0, kPaperThickness * 0.5f}, {kPaperSide, kPaperSide, kPaperThickness}));

    // A post behind the paper down to the floor.
    GameObject& stand = s.create("M1Stoika", &rig);
    stand.localPosition = {0, -0.325f, kPaperThickness + 0.015f};
    const assets::SolidModel post = assets::paperStand(rt.resources());
    stand.addRenderer(post.mesh, look(kStandWood));
    addColliders(stand, post.colliders);
    return paper;
}

// A wheel facing the shooter: the rig's own y axis, about which it turns, points back down the range, so
// the plates go round in the upright plane, rise over the cover and sink behind it again. Its hub is wide
// enough to show above the cover while the rig is up. A broken plate comes back once its centre dips below
// 1.05, its rim then at most 1.18 high: the line of sight over the cover clears only about 1.13 there, so
// the apron before the wheel's lower part (top at about 1.185) hides the come-back from both distances.
void plates(engine::Runtime& rt) {
    engine::Scene& s = rt.scene();
    GameObject& rig = s.create("uprMishen2");
    rig.localPosition = {0, 0, kTargetZ};
    rig.setLocalEulerAngles({-90, 0, 0});  // rig y toward the shooter, rig z up, rig x across
    auto& wheel = s.addBehaviour<uprMishen2>(rig);

    GameObject& hub = s.create("M2Stoika", &rig);
    const assets::SolidModel stand =
        assets::plateWheel(rt.resources(), kWheelRadius, core::room::kBackWallZ - kTargetZ - 0.07f);
    hub.addRenderer(stand.mesh, look(kSteel));
    addColliders(hub, stand.colliders);

    GameObject& apron = s.create("fartuk", &rig);
    const assets::SolidModel sheet = assets::plateApron(rt.resources(), kApronWidth, kApronTop);
    apron.addRenderer(sheet.mesh, look(kSteel));
    // Added after the rig's behaviour, so in every frame it runs after the turn.
    s.addBehaviour<ApronHolder>(apron, hub, sheet.colliders.front()).hold();

    GameObject** plate[] = {&wheel.mish1, &wheel.mish2, &wheel.mish3, &wheel.mish4};
    GameObject** marker[] = {&wheel.mishen1, &wheel.mishen2, &wheel.mishen3, &wheel.mishen4};
    for (int n = 0; n < 4; ++n) {
        const float a = glm::radians(90.0f + 90.0f * static_cast<float>(n));  // plate 1 on top
        const float across = kWheelRadius * std::cos(a), up = kWheelRadius * std::sin(a);
        // The plate's face toward the shooter lies in the rig's plane, where its centre marker sits.
        GameObject& p = s.create("M2Mishen" + std::to_string(n + 1), &rig);
        p.localPosition = {across, -kPlateThickness * 0.5f, up};
        const assets::SolidModel disc = assets::plate(rt.resources());
        p.addRenderer(disc.mesh, look(kPlateColor));
        addColliders(p, disc.colliders);
        *plate[n] = &p;
        GameObject& m = s.create("mishen" + std::to_string(n + 1), &rig);
        m.localPosition = {across, 0, up};
        *marker[n] = &m;
    }
}

// Fifteen marks under the pool's object, parked out of sight until the first series places them. A mark is
// a small dark bead, half sunk into what was hit, so it reads as a hole from any side.
template <typename Pool>
Pool& markPool(engine::Runtime& rt, const std::string& poolName, range::Marks Pool::*marks, const std::string& markName,
               float diameter, engine::Color color) {
    engine::Scene& s = rt.scene();
    GameObject& pool = s.create(poolName);  // at the origin, unturned: a mark's local pose is its world pose
    Pool& b = s.addBehaviour<Pool>(pool);
    for (int n = 0; n < range::kMarkCount; ++n) {
        GameObject& m = s.create(markName + std::to_string(n + 1), &pool);
        m.localPosition = core::room::kParking;
        m.localScale = Vec3(diameter);
        m.addRenderer(assets::unitSphere(rt.resources()), look(color));
        (b.*marks)[n] = &m;
    }
    return b;
}

}  // namespace

raschetPuli& attachShotResolution(engine::Runtime& rt, GameObject& shot) {
    engine::Scene& s = rt.scene();
    raschetPuli& r = s.addBehaviour<raschetPuli>(shot);
    if (!shot.sound) shot.addSound();
    r.rikoshetSound = assets::ricochetClip(rt.resources());
    // A target missing from the scene keeps its reference empty, so no hit can match it.
    r.M1Stoika = s.find("M1Stoika");
    r.M1Mishen = s.find("M1Mishen");
    r.M2Stoika = s.find("M2Stoika");
    r.M2Mishen1 = s.find("M2Mishen1");
    r.M2Mishen2 = s.find("M2Mishen2");
    r.M2Mishen3 = s.find("M2Mishen3");
    r.M2Mishen4 = s.find("M2Mishen4");
    r.M3Stoika1 = s.find("M3Stoika1");
    r.M3Stoika2 = s.find("M3Stoika2");
    r.M3Stoika3 = s.find("M3Stoika3");
    r.M3Stoika4 = s.find("M3Stoika4");
    r.M3Mishen1 = s.find("M3Mishen1");
    r.M3Mishen2 = s.find("M3Mishen2");
    r.M3Mishen3 = s.find("M3Mishen3");
    r.M3Mishen4 = s.find("M3Mishen4");
    r.M4Stoika1 = s.find("M4Stoika1");
    r.M4Stoika2 = s.find("M4Stoika2");
    r.M4Stoika3 = s.find("M4Stoika3");
    r.M4Stoika4 = s.find("M4Stoika4");
    r.M4Stoika5 = s.find("M4Stoika5");
    r.M4Mishen1 = s.find("M4Mishen1");
    r.M4Mishen2 = s.find("M4Mishen2");
    r.M4Mishen3 = s.find("M4Mishen3");
    r.M4Mishen4 = s.find("M4Mishen4");
    r.M4Mishen5 = s.find("M4Mishen5");
    r.M5Mishen1 = s.find("M5Mishen1");
    r.M5Mishen2 = s.find("M5Mishen2");
    r.M5Mishen3 = s.find("M5Mishen3");
    r.M6Stoika = s.find("M6Stoika");
    r.M6Mishen = s.find("M6Mishen");
    r.M7Mishen = s.find("M7Mishen");
    r.M8Mishen = s.find("M8Mishen");
    r.fpotolok = s.find("fpotolok");
    r.balka = s.find("balka");
    r.stena_z = s.find("stena_z");
    r.brevna = s.find("brevna");
    r.ekran = s.find("ekran");
    r.pol = s.find("pol");
    return r;
}

void buildRange(engine::Runtime& rt) {
    GameObject& paper = paperTarget(rt);
    plates(rt);
    buildCansAndCandles(rt);
    markPool(rt, "uprDirkaS", &uprDirkaS::Dirka, "Dirka", 0.032f, {0.05f, 0.05f, 0.05f, 1});
    // Lighter than the range's holes, so they show on the black of the rings too.
    markPool(rt, "uprDirkaM", &uprDirkaM::Dirka, "Dirka", 0.032f, {0.24f, 0.22f, 0.20f, 1}).Mishen = &paper;
    markPool(rt, "uprKlaksa", &uprKlaksa::Klaksa, "Klaksa", 0.08f, {0.20f, 0.11f, 0.06f, 1});
    buildRangeGlass(rt);
    buildRangeDuel(rt);

    // The aiming side makes the shot object on the held pistol; the range gives it its behaviour, after
    // the targets, so a shot meets the targets where this frame put them.
    if (GameObject* shot = rt.scene().find("raschetPuli")) attachShotResolution(rt, *shot);
}

}  // namespace scene
