// The duel's three cowboys behind the cover and the fly on the back wall with the blots it leaves, handed to
// the shot resolution.
#include "assets/range_duel.h"

#include <string>

#include "core/room_measures.h"
#include "range/mark_pool.h"
#include "range/raschetPuli.h"
#include "range/uprMishen5.h"
#include "range/uprMishen8.h"
#include "scene/components.h"
#include "scene/parts.h"

namespace scene {

using engine::GameObject;
using engine::Vec3;

namespace {

// Turns a frame so that its third axis points up, its second away from the shooter and its first across
// to the shooter's left: the frame the cowboys rise and fall back in, and the one in which the fly turns
// on the wall. The same turn takes that frame back to the usual one.
const Vec3 kUpright{-90, 180, 0};

constexpr float kFlashSize = 0.4f;

void addParts(engine::Scene& s, GameObject& holder, const std::vector<assets::ModelPart>& parts) {
    for (const assets::ModelPart& p : parts) s.create(p.name, &holder).addRenderer(p.mesh, p.material);
}

GameObject& flash(engine::Runtime& rt, GameObject& figure, const std::string& name, Vec3 muzzle) {
    const assets::ModelPart look = assets::cowboyFlash(rt.resources());
    GameObject& f = rt.scene().create(name, &figure);
    f.localPosition = muzzle + Vec3(0, 0, -0.06f);
    f.localScale = Vec3(kFlashSize);
    f.addRenderer(look.mesh, look.material);
    f.setActive(false);
    return f;
}

// Cowboy n is the object the rig raises and turns back: his origin is at his soles, so he falls back about
// his base as a hinged target does, and a hit on any part of his drawn figure counts. His figure, a child
// turned back into the usual frame, carries the model and the two flashes at the muzzles.
GameObject& cowboy(engine::Runtime& rt, GameObject& line, int n, GameObject*& right, GameObject*& left) {
    engine::Scene& s = rt.scene();
    const std::string digit = std::to_string(n);
    GameObject& c = s.create("M5Mishen" + digit, &line);
    GameObject& figure = s.create("figura", &c);
    figure.localPosition = {0, 0, -assets::kCowboyFeet};
    figure.setLocalEulerAngles(kUpright);
    addColliders(c, assets::cowboyHitShapes(), figure.localPosition, figure.localRotation);
    addParts(s, figure, assets::cowboyModel(rt.resources(), n));
    right = &flash(rt, figure, "fire_K" + digit + "P", assets::kCowboyMuzzleRight);
    left = &flash(rt, figure, "fire_K" + digit + "L", assets::kCowboyMuzzleLeft);
    return c;
}

// At depth 15, down at -1: every cowboy stays hidden behind the cover until the duel raises him.
uprMishen5& duel(engine::Runtime& rt) {
    engine::Scene& s = rt.scene();
    GameObject& rig = s.create("uprMishen5");
    rig.localPosition = {0, -1, core::room::kTargetZ};
    rig.setLocalEulerAngles(kUpright);
    rig.addSound();
    uprMishen5& d = s.addBehaviour<uprMishen5>(rig);
    d.coltSound = assets::coltClip(rt.resources());
    // The line the cowboys stand on, as low under the rig as their soles are under their hips: at height 0
    // a cowboy's figure stands where the rig's origin would put his hips.
    GameObject& line = s.create("osnovanie", &rig);
    line.localPosition = {0, 0, assets::kCowboyFeet};
    d.kovboy_1 = &cowboy(rt, line, 1, d.fire_K1P, d.fire_K1L);
    d.kovboy_2 = &cowboy(rt, line, 2, d.fire_K2P, d.fire_K2L);
    d.kovboy_3 = &cowboy(rt, line, 3, d.fire_K3P, d.fire_K3L);
    return d;
}

// The fly turns about its own second axis, which its wall frame points into the wall; put away, it waits
// below its crawl area behind the cover.
GameObject& fly(engine::Runtime& rt) {
    engine::Scene& s = rt.scene();
    GameObject& wall = s.create("M8Stena");
    wall.setLocalEulerAngles(kUpright);
    GameObject& f = s.create("M8Mishen", &wall);
    f.setPosition({0, 0, core::room::kFlyZ});
    f.addCollider(boxCollider(assets::kFlyBoxCenter, assets::kFlyBoxSize));
    addParts(s, f, assets::flyModel(rt.resources()));
    s.addBehaviour<uprMishen8>(f);
    return f;
}

// The blot pool's marks become what a hit leaves of the fly, each turned its own way on the wall.
void squashedFlies(engine::Runtime& rt) {
    const assets::ModelPart look = assets::flyBlot(rt.resources());
    for (int n = 1; n <= range::kMarkCount; ++n) {
        GameObject* blot = rt.scene().find("uprKlaksa/Klaksa" + std::to_string(n));
        if (!blot || !blot->renderer) continue;
        blot->renderer->mesh = look.mesh;
        blot->renderer->material = look.material;
        blot->localScale = Vec3(1);
        blot->setLocalEulerAngles({0, 0, 137.0f * static_cast<float>(n)});
    }
}

}  // namespace

void buildRangeDuel(engine::Runtime& rt) {
    duel(rt);
    fly(rt);
    squashedFlies(rt);
}

}  // namespace scene
