#include "assets/range_duel.h"

#include <cmath>
#include <string>

#include "assets/aiming.h"
#include "assets/cache.h"
#include "assets/meshes.h"
#include "assets/sounds.h"
#include "assets/textures.h"

namespace assets {

using engine::Color;
using engine::Mesh;
using engine::Vec3;

namespace {

engine::Material solid(Color c) {
    engine::Material m;
    m.color = c;
    return m;
}

// The turn that lays a box's z axis from `a` toward `b`.
Vec3 limbTurn(Vec3 a, Vec3 b) {
    const Vec3 dir = glm::normalize(b - a);
    return {-glm::degrees(std::asin(dir.y)), glm::degrees(std::atan2(dir.x, dir.z)), 0};
}

// A box from `a` to `b`, `thickness` square across: an arm, a leg, a strap.
void limb(Mesh& into, Vec3 a, Vec3 b, float thickness) {
    append(into, box("limb"), place((a + b) * 0.5f, limbTurn(a, b), {thickness, thickness, glm::length(b - a)}));
}

void ball(Mesh& into, Vec3 at, Vec3 diameters) {
    append(into, sphere("ball", 0.5f, 10, 16), place(at, {0, 0, 0}, diameters));
}

// Along z, toward the shooter.
void rod(Mesh& into, Vec3 center, float radius, float length) {
    append(into, cylinder("rod", radius, length, 12), place(center, {90, 0, 0}));
}

constexpr Vec3 kShoulder[] = {kCowboyShoulderRight, kCowboyShoulderLeft};
constexpr Vec3 kHand[] = {kCowboyHandRight, kCowboyHandLeft};
constexpr float kArm = 0.09f;
constexpr float kHandSize = 0.09f;
constexpr float kBrimRadius = 0.21f, kBrimY = 0.955f, kBrimThickness = 0.018f;
constexpr float kCrownRadius = 0.115f, kCrownY = 1.01f, kCrownHeight = 0.12f;
constexpr float kHeadY = 0.86f;
constexpr Vec3 kHead{0.23f, 0.258f, 0.23f};
constexpr float kLegX = 0.09f, kLegY = -0.21f;
constexpr Vec3 kLeg{0.15f, 0.82f, 0.17f};
constexpr float kTorsoY = 0.45f;
constexpr Vec3 kTorso{0.36f, 0.46f, 0.2f};
constexpr float kBeltY = 0.2f, kCollarY = 0.695f, kBandHeight = 0.06f;  // belt and collar
constexpr float kVestWidth = 0.39f, kVestDepth = 0.23f;                 // round the outside of the vest
// A revolver round its hand: the grip below it, the cylinder and the strap over it, the barrel ahead.
constexpr Vec3 kRevolverOffset{0, 0.0125f, -0.075f};
constexpr Vec3 kRevolverBox{0.045f, 0.125f, 0.21f};

struct Outfit {
    Color hat, band, shirt, vest, scarf, jeans;
};

// The three are told apart at a glance: brown and blue, black and white, tan and red.
constexpr Outfit kOutfits[] = {
    {{0.40f, 0.26f, 0.14f, 1},
     {0.12f, 0.08f, 0.05f, 1},
     {0.30f, 0.40f, 0.58f, 1},
     {0.42f, 0.26f, 0.13f, 1},
     {0.70f, 0.12f, 0.09f, 1},
     {0.22f, 0.30f, 0.45f, 1}},
    {{0.10f, 0.09f, 0.09f, 1},
     {0.55f, 0.55f, 0.58f, 1},
     {0.85f, 0.82f, 0.74f, 1},
     {0.12f, 0.11f, 0.11f, 1},
     {0.45f, 0.08f, 0.08f, 1},
     {0.30f, 0.29f, 0.28f, 1}},
    {{0.72f, 0.60f, 0.42f, 1},
     {0.30f, 0.18f, 0.10f, 1},
     {0.65f, 0.20f, 0.14f, 1},
     {0.55f, 0.42f, 0.28f, 1},
     {0.18f, 0.30f, 0.60f, 1},
     {0.25f, 0.32f, 0.48f, 1}},
};
constexpr Color kSkin{0.85f, 0.64f, 0.48f, 1};
constexpr Color kFeatures{0.15f, 0.09f, 0.06f, 1};
constexpr Color kLeather{0.22f, 0.13f, 0.07f, 1};
constexpr Color kBrass{0.85f, 0.70f, 0.30f, 1};
constexpr Color kGunmetal{0.20f, 0.20f, 0.22f, 1};

Mesh hatMesh() {
    Mesh m;
    append(m, cylinder("brim", kBrimRadius, kBrimThickness, 32), place({0, kBrimY, 0}));
    append(m, cylinder("crown", kCrownRadius, kCrownHeight, 24), place({0, kCrownY, 0}));
    return m;
}

Mesh bandMesh() {
    Mesh m;
    append(m, cylinder("band", 0.118f, 0.028f, 24), place({0, 0.978f, 0}));
    return m;
}

Mesh skinMesh() {
    Mesh m;
    append(m, cylinder("neck", 0.05f, 0.1f, 16), place({0, 0.74f, 0}));
    ball(m, {0, kHeadY, 0}, kHead);
    append(m, box("nose", {0.03f, 0.05f, 0.04f}), place({0, 0.855f, -0.115f}));
    for (const Vec3& hand : kHand) ball(m, hand, Vec3(kHandSize));
    return m;
}

Mesh featuresMesh() {
    Mesh m;
    for (float side : {-1.0f, 1.0f}) {
        ball(m, {side * 0.042f, 0.885f, -0.1f}, Vec3(0.028f));
        append(m, box("brow", {0.045f, 0.012f, 0.02f}), place({side * 0.042f, 0.91f, -0.103f}));
    }
    append(m, box("moustache", {0.12f, 0.025f, 0.03f}), place({0, 0.815f, -0.105f}));
    return m;
}

Mesh shirtMesh() {
    Mesh m;
    append(m, box("torso", kTorso), place({0, kTorsoY, 0}));
    for (int i = 0; i < 2; ++i) limb(m, kShoulder[i], kHand[i], kArm);
    return m;
}

Mesh vestMesh() {
    Mesh m;
    for (float side : {-1.0f, 1.0f}) {
        append(m, box("front", {0.12f, 0.40f, 0.02f}), place({side * 0.12f, 0.45f, -0.105f}));
        append(m, box("side", {0.02f, 0.42f, 0.2f}), place({side * 0.185f, 0.45f, 0}));
    }
    append(m, box("back", {0.38f, 0.42f, 0.02f}), place({0, 0.45f, 0.105f}));
    return m;
}

Mesh scarfMesh() {
    Mesh m;
    append(m, box("collar", {0.22f, kBandHeight, 0.21f}), place({0, kCollarY, 0}));
    append(m, box("knot", {0.09f, 0.09f, 0.015f}), place({0, 0.655f, -0.107f}, {0, 0, 45}));
    return m;
}

Mesh jeansMesh() {
    Mesh m;
    for (float side : {-1.0f, 1.0f}) append(m, box("leg", kLeg), place({side * kLegX, kLegY, 0}));
    return m;
}

Mesh beltMesh() {
    Mesh m;
    append(m, box("belt", {0.38f, kBandHeight, 0.21f}), place({0, kBeltY, 0}));
    return m;
}

Mesh buckleMesh() {
    Mesh m;
    append(m, box("buckle", {0.07f, 0.045f, 0.012f}), place({0, 0.2f, -0.11f}));
    return m;
}

// Grip in the hand, the cylinder before it and the barrel out to the muzzle.
Mesh revolversMesh() {
    Mesh m;
    for (const Vec3& hand : kHand) {
        append(m, box("grip", {0.028f, 0.075f, 0.035f}), place(hand + Vec3(0, -0.01f, 0.01f), {-15, 0, 0}));
        rod(m, hand + Vec3(0, 0.045f, -0.04f), 0.022f, 0.05f);
        rod(m, hand + Vec3(0, 0.05f, -0.115f), 0.009f, 0.13f);
        append(m, box("strap", {0.02f, 0.015f, 0.1f}), place(hand + Vec3(0, 0.065f, -0.07f)));
    }
    return m;
}

Mesh* cached(engine::Resources& r, const std::string& name, Mesh (*make)()) {
    return cachedMesh(r, name, [&] {
        Mesh m = make();
        m.name = name;
        return m;
    });
}

// The fly's parts, in its own frame.
Mesh flyBodyMesh() {
    Mesh m;
    ball(m, {0, -0.013f, 0.004f}, {0.032f, 0.026f, 0.036f});  // thorax
    ball(m, {0, -0.011f, -0.036f}, {0.036f, 0.022f, 0.05f});  // abdomen
    ball(m, {0, -0.012f, 0.031f}, {0.03f, 0.02f, 0.022f});    // head
    // Three legs a side, splayed forward, out and back, their feet on the wall.
    const float starts[] = {0.012f, 0.002f, -0.01f}, reach[] = {0.022f, 0.0f, -0.03f};
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i)
            limb(m, {side * 0.01f, -0.004f, starts[i]}, {side * 0.042f, 0.004f, starts[i] + reach[i]}, 0.004f);
    return m;
}

Mesh flyEyesMesh() {
    Mesh m;
    for (float side : {-1.0f, 1.0f}) ball(m, {side * 0.011f, -0.016f, 0.035f}, {0.016f, 0.016f, 0.018f});
    return m;
}

// Two flat wings over the back, facing the shooter, swept back from the thorax.
Mesh flyWingsMesh() {
    Mesh m;
    for (float side : {-1.0f, 1.0f})
        append(m, disc("wing", 0.5f, 24),
               place({side * 0.018f, -0.028f, -0.026f}, {-90, -side * 26, 0}, {0.028f, 0.068f, 1}));
    return m;
}

// Drawn life-like, a fly would be a speck at the far end of the range: it is shown half as large again,
// and moved forward so its feet still stop short of the wall.
Mesh larger(const Mesh& fly) {
    Mesh m;
    append(m, fly, place({0, -0.004f, 0}, {0, 0, 0}, Vec3(1.5f)));
    return m;
}

// A splash with droplets thrown out around it, the body flattened in the middle, the wings torn aside.
engine::Texture blotPicture() {
    engine::Texture t = canvas("muhaKlaksa", 128, 128);
    const Color splash{0.50f, 0.14f, 0.08f, 0.9f};
    fillEllipse(t, 64, 60, 26, 20, splash);
    struct Drop {
        float dx, dy, r;
    };
    const Drop drops[] = {{30, 10, 7},  {-28, 14, 6}, {8, -30, 8}, {-18, -26, 5}, {36, -14, 4},
                          {-38, -6, 4}, {20, 30, 5},  {-6, 34, 4}, {44, 22, 3},   {-44, 26, 3}};
    for (const Drop& d : drops) {
        drawLine(t, 64, 60, 64 + d.dx * 0.8f, 60 + d.dy * 0.8f, d.r * 0.7f, splash);
        fillCircle(t, 64 + d.dx, 60 + d.dy, d.r, splash);
    }
    const Color pale{0.90f, 0.92f, 0.95f, 0.75f}, dark{0.05f, 0.05f, 0.06f, 1};
    drawLine(t, 60, 58, 34, 30, 14, pale);
    drawLine(t, 68, 58, 94, 36, 12, pale);
    for (float side : {-1.0f, 1.0f}) {
        drawLine(t, 64 + side * 6, 66, 64 + side * 22, 78, 2, dark);
        drawLine(t, 64 + side * 7, 60, 64 + side * 25, 58, 2, dark);
        drawLine(t, 64 + side * 6, 54, 64 + side * 18, 40, 2, dark);
    }
    fillEllipse(t, 64, 62, 9, 16, dark);
    fillCircle(t, 64, 80, 7, dark);
    fillCircle(t, 60, 83, 2.5f, {0.65f, 0.10f, 0.06f, 1});
    return t;
}

}  // namespace

std::vector<ModelPart> cowboyModel(engine::Resources& r, int cowboy) {
    const Outfit& o = kOutfits[cowboy >= 1 && cowboy <= 3 ? cowboy - 1 : 0];
    return {
        {"shlyapa", cached(r, "kovboyShlyapa", hatMesh), solid(o.hat)},
        {"lenta", cached(r, "kovboyLenta", bandMesh), solid(o.band)},
        {"kozha", cached(r, "kovboyKozha", skinMesh), solid(kSkin)},
        {"lico", cached(r, "kovboyLico", featuresMesh), solid(kFeatures)},
        {"rubaha", cached(r, "kovboyRubaha", shirtMesh), solid(o.shirt)},
        {"zhilet", cached(r, "kovboyZhilet", vestMesh), solid(o.vest)},
        {"platok", cached(r, "kovboyPlatok", scarfMesh), solid(o.scarf)},
        {"dzhinsy", cached(r, "kovboyDzhinsy", jeansMesh), solid(o.jeans)},
        {"remen", cached(r, "kovboyRemen", beltMesh), solid(kLeather)},
        {"pryazhka", cached(r, "kovboyPryazhka", buckleMesh), solid(kBrass)},
        {"revolvery", cached(r, "kovboyRevolvery", revolversMesh), solid(kGunmetal)},
    };
}

std::vector<engine::Collider> cowboyHitShapes() {
    // Both legs, and the body from the belt up to the collar, vest and all.
    const float belt = kBeltY - kBandHeight * 0.5f, collar = kCollarY + kBandHeight * 0.5f;
    std::vector<engine::Collider> shapes = {
        boxCollider({0, (kCowboyFeet + belt) * 0.5f, 0}, {2 * kLegX + kLeg.x, belt - kCowboyFeet, kLeg.z}),
        boxCollider({0, (belt + collar) * 0.5f, 0}, {kVestWidth, collar - belt, kVestDepth}),
        cylinderCollider({0, 0.74f, 0}, 0.05f, 0.1f),  // the neck
        ellipsoidCollider({0, kHeadY, 0}, kHead),
        cylinderCollider({0, kBrimY, 0}, kBrimRadius, kBrimThickness),
        cylinderCollider({0, kCrownY, 0}, kCrownRadius, kCrownHeight),
    };
    for (int i = 0; i < 2; ++i) {
        const Vec3 shoulder = kShoulder[i], hand = kHand[i];
        shapes.push_back(boxCollider((shoulder + hand) * 0.5f, {kArm, kArm, glm::length(hand - shoulder)},
                                     limbTurn(shoulder, hand)));
        shapes.push_back(ellipsoidCollider(hand, Vec3(kHandSize)));
        shapes.push_back(boxCollider(hand + kRevolverOffset, kRevolverBox));
    }
    return shapes;
}

ModelPart cowboyFlash(engine::Resources& r) {
    const AimingContent gun = aimingContent(r);
    engine::Material m;
    m.mainTexture = gun.flame;
    m.transparent = true;
    m.unlit = true;
    return {"vspishka", gun.flameQuad, m};
}

std::vector<ModelPart> flyModel(engine::Resources& r) {
    engine::Material wings = solid({0.85f, 0.90f, 0.95f, 0.5f});
    wings.transparent = true;
    return {
        {"telo", cached(r, "muhaTelo", [] { return larger(flyBodyMesh()); }), solid({0.09f, 0.09f, 0.10f, 1})},
        {"glaza", cached(r, "muhaGlaza", [] { return larger(flyEyesMesh()); }), solid({0.65f, 0.10f, 0.06f, 1})},
        {"krylya", cached(r, "muhaKrylya", [] { return larger(flyWingsMesh()); }), wings},
    };
}

ModelPart flyBlot(engine::Resources& r) {
    engine::Material m;
    m.mainTexture = cachedTexture(r, "muhaKlaksa", blotPicture);
    m.transparent = true;
    Mesh* square = cachedMesh(r, "muhaKlaksa", [] {
        Mesh q;
        q.name = "muhaKlaksa";
        append(q, quad("klaksa", 0.15f, 0.15f), place({0, 0, -0.003f}));
        return q;
    });
    return {"klaksa", square, m};
}

// Heard from the far end of the range: the crack dulled by the distance, a deep boom and a long tail.
engine::SoundClip* coltClip(engine::Resources& r) {
    return cachedClip(r, "koltVistrel", [] {
        SoundBuilder b(1.3f, 51);
        b.noise(0, 0.015f, 0.7f, 0.005f, 0, 700)
            .noise(0, 0.3f, 0.5f, 0.045f, 1800)
            .tone(0, 0.35f, 120, 65, 1.1f, 0.08f)
            .noise(0.02f, 0.95f, 0.25f, 0.32f, 1400, 100);
        return b.echo(0.11f, 0.4f, 3).lowpass(5000).fadeOut(0.08f).normalize(0.9f).build("koltVistrel");
    });
}

}  // namespace assets
