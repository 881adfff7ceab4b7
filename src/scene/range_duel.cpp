// The duel's three cowboys behind the cover and the fly on the back wall with the blots it leaves, handed to
// the shot resolution.
#include "assets/range_duel.h"

#include <string>

#include "range/mark_pool.h"
#include "range/raschetPuli.h"
#include "range/uprMishen5.h"
#include "range/uprMishen8.h"
#include "scene/parts.h"
#include "scene/range.h"

namespace scene {

using engine::GameObject;
using engine::Vec3;

namespace {

// Turns a frame so that its third axis points up, its second away from the shooter and its first across
// to the shooter's left: the frame the cowboys rise and fall back in, and the one in which the fly turns
// on the wall. The same turn takes that frame back to the usual one.
const Vec3 kUpright{-90, 180, 0};

constexpr float kFlashSize = 0.4f;
constexpr float kFlyDepth = 16.75f;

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

// Cowboy n is the object the rig raises and turns back; a hit anywhere on his figure's box counts. His
// figure, a child turned back into the usual frame, carries the model and the two flashes at the muzzles.
GameObject& cowboy(engine::Runtime& rt, GameObject& rig, int n, GameObject*& right, GameObject*& left) {
    engine::Scene& s = rt.scene();
    const std::string digit = std::to_string(n);
    GameObject& c = s.create("M5Mishen" + digit, &rig);
    const float tall = assets::kCowboyHatTop - assets::kCowboyFeet;
    c.addCollider(boxCollider({0, 0, assets::kCowboyFeet + tall * 0.5f}, {assets::kCowboyWidth, assets::kCowboyDepth, tall}));

    GameObject& figure = s.create("figura", &c);
    figure.setLocalEulerAngles(kUpright);
    addParts(s, figure, assets::cowboyModel(rt.resources(), n));
    right = &flash(rt, figure, "fire_K" + digit + "P", assets::kCowboyMuzzleRight);
    left = &flash(rt, figure, "fire_K" + digit + "L", assets::kCowboyMuzzleLeft);
    return c;
}

// At depth 15, down at -1: every cowboy stays hidden behind the cover until the duel raises him.
uprMishen5& duel(engine::Runtime& rt) {
    engine::Scene& s = rt.scene();
    GameObject& rig = s.create("uprMishen5");
    rig.localPosition = {0, -1, 15};
    rig.setLocalEulerAngles(kUpright);
    rig.addSound();
    uprMishen5& d = s.addBehaviour<uprMishen5>(rig);
    d.coltSound = assets::coltClip(rt.resources());
    d.kovboy_1 = &cowboy(rt, rig, 1, d.fire_K1P, d.fire_K1L);
    d.kovboy_2 = &cowboy(rt, rig, 2, d.fire_K2P, d.fire_K2L);
    d.kovboy_3 = &cowboy(rt, rig, 3, d.fire_K3P, d.fire_K3L);
    return d;
}

// The fly turns about its own second axis, which its wall frame points into the wall; put away, it waits
// below its crawl area behind the cover.
GameObject& fly(engine::Runtime& rt) {
    engine::Scene& s = rt.scene();
    GameObject& wall = s.create("M8Stena");
    wall.setLocalEulerAngles(kUpright);
    GameObject& f = s.create("M8Mishen", &wall);
    f.setPosition({0, 0, kFlyDepth});
    f.addCollider(boxCollider(assets::kFlyBoxCentre, assets::kFlyBoxSize));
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
