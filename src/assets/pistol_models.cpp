#include "assets/pistol_models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "assets/cache.h"
#include "assets/meshes.h"

namespace assets {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Mat4;
using engine::Mesh;
using engine::Vec3;

// The finishes a model is made of; each part gets one mesh per finish it uses.
enum Finish { kMetal, kSteel, kGrip, kBore, kDot, kFinishCount };

struct Palette {
    std::array<Color, kFinishCount> colors;
};

constexpr float kMm = 0.001f;

// Geometry of one part, authored in millimetres and gathered per finish.
class Shapes {
public:
    explicit Shapes(Mat4 frame = Mat4(1.0f)) : frame_(frame) {}

    // An axis-aligned box between two corners.
    Shapes& box(Finish f, Vec3 lo, Vec3 hi) { return boxAt(f, (lo + hi) * 0.5f, hi - lo); }
    // A box turned by Euler angles about its centre.
    Shapes& boxAt(Finish f, Vec3 center, Vec3 size, Vec3 euler = {0, 0, 0}) {
        add(f, assets::box("part", size * kMm), place(center * kMm, euler));
        return *this;
    }
    // A box on both sides of the middle: x from `x0` to `x1` and from -x1 to -x0.
    Shapes& pair(Finish f, float x0, float x1, Vec3 lo, Vec3 hi) {
        box(f, {x0, lo.y, lo.z}, {x1, hi.y, hi.z});
        return box(f, {-x1, lo.y, lo.z}, {-x0, hi.y, hi.z});
    }
    // A round bar along z (before `euler`), centred on `center`.
    Shapes& rodZ(Finish f, Vec3 center, float radius, float length, Vec3 euler = {0, 0, 0}, int segments = 20) {
        add(f, cylinder("part", radius * kMm, length * kMm, segments),
            place(center * kMm, euler) * place({0, 0, 0}, {90, 0, 0}));
        return *this;
    }
    // A round bar across the pistol, along x.
    Shapes& rodX(Finish f, Vec3 center, float radius, float length, int segments = 16) {
        add(f, cylinder("part", radius * kMm, length * kMm, segments), place(center * kMm, {0, 0, 90}));
        return *this;
    }
    // A bar in the pistol's middle plane from (y, z) point a to point b, `width` across and `thick` deep.
    Shapes& beam(Finish f, float ya, float za, float yb, float zb, float width, float thick) {
        float dy = yb - ya, dz = zb - za;
        float length = std::sqrt(dy * dy + dz * dz);
        // The box's length runs along y; tip it so that y points from a to b.
        float angle = std::atan2(dz, dy) * 180.0f / 3.14159265f;
        return boxAt(f, {0, (ya + yb) * 0.5f, (za + zb) * 0.5f}, {width, length, thick}, {angle, 0, 0});
    }
    // A round dot facing the shooter, for the sights.
    Shapes& dot(Finish f, Vec3 center, float radius) {
        add(f, disc("part", radius * kMm, 12), place(center * kMm));
        return *this;
    }
    // A dark disc facing forward: the bore seen from the muzzle side.
    Shapes& bore(Vec3 center, float radius) {
        add(kBore, disc("part", radius * kMm, 16), place(center * kMm, {0, 180, 0}));
        return *this;
    }

    // The part as an object under `parent`: the first finish on the object itself, the others on children.
    GameObject* build(engine::Runtime& rt, const std::string& name, GameObject* parent, const std::string& meshName,
                      const Palette& palette, Vec3& lo, Vec3& hi) {
        GameObject& part = rt.scene().create(name, parent);
        bool first = true;
        for (int f = 0; f < kFinishCount; ++f) {
            Mesh& m = meshes_[static_cast<size_t>(f)];
            if (m.indices.empty()) continue;
            for (const engine::Vertex& v : m.vertices) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
            engine::Material mat;
            mat.color = palette.colors[static_cast<size_t>(f)];
            mat.unlit = f == kDot;
            Mesh* mesh = cachedMesh(rt.resources(), meshName + "/" + std::to_string(f), [&] { return m; });
            GameObject& holder = first ? part : rt.scene().create(name + "Detail", &part);
            holder.addRenderer(mesh, mat);
            first = false;
        }
        return &part;
    }

private:
    void add(Finish f, const Mesh& shape, const Mat4& t) { append(meshes_[static_cast<size_t>(f)], shape, frame_ * t); }

    Mat4 frame_;
    std::array<Mesh, kFinishCount> meshes_;
};

// The frame of a part moved `dz` millimetres along the barrel (the slide drawn back).
Mat4 shifted(float dz) { return place({0, 0, dz * kMm}); }
// The frame of a part turned about a pivot across the pistol (the hammer cocked).
Mat4 turned(Vec3 pivot, float degrees) { return place(pivot * kMm, {degrees, 0, 0}) * place(-pivot * kMm); }

// What a model consists of: the fixed parts, the slide drawn at a given offset, the hammer at a given turn.
struct Design {
    Palette palette{};
    std::function<void(Shapes&)> frame;
    std::function<void(Shapes&)> slide;      // drawn twice: forward and shifted back by slideTravel
    float slideTravel = 0;                   // millimetres
    std::function<void(Shapes&)> slideBack;  // replaces the shifted slide where the action does not slide
    std::function<void(Shapes&)> hammer;     // empty: no hammer
    Vec3 hammerPivot{0, 0, 0};
    float hammerCock = 0;  // degrees, negative tips the hammer back
};

// A raked grip hanging from `top` (the middle of its upper end): frame, panels and magazine floor.
struct Grip {
    Vec3 top;
    float rake, length, width, depth;

    // Where the front of the grip is at height y.
    float frontZ(float y) const {
        float r = rake * 3.14159265f / 180.0f;
        float edgeY = top.y - depth * 0.5f * std::sin(r), edgeZ = top.z + depth * 0.5f * std::cos(r);
        return edgeZ - (edgeY - y) * std::tan(r);
    }
    void add(Shapes& p) const {
        float r = rake * 3.14159265f / 180.0f;
        Vec3 down{0, -std::cos(r), -std::sin(r)};
        Vec3 euler{rake, 0, 0};
        p.boxAt(kMetal, top + down * (length * 0.5f), {width, length, depth}, euler);
        // The panels run from just under the frame down to the magazine floor.
        p.boxAt(kGrip, top + down * (length * 0.52f) + Vec3(0, 0, -1), {width + 4, length * 0.84f, depth * 0.82f},
                euler);
        p.boxAt(kMetal, top + down * (length + 2), {width - 3, 5, depth + 2}, euler);
    }
};

// A trigger guard under the frame (from `yTop` down to `yBottom`), its front at `zFront`, closed at the
// back by the grip's front strap; and the trigger inside it.
void triggerGuard(Shapes& p, const Grip& g, float yTop, float yBottom, float zFront) {
    float zBack = g.frontZ(yBottom + 12) + 3;
    p.box(kMetal, {-5, yBottom, zFront - 7}, {5, yTop, zFront});
    p.box(kMetal, {-5, yBottom, zBack}, {5, yBottom + 6, zFront});
    float zTrigger = zFront + (zBack - zFront) * 0.45f;
    p.boxAt(kMetal, {0, yTop - 11, zTrigger}, {5, 22, 5}, {-12, 0, 0});
}

// Rear sight: two blades either side of a notch, tops on the sight line.
void rearSight(Shapes& p, float halfWidth, float notch, float yBase, float z0, float z1) {
    p.pair(kMetal, notch, halfWidth, {0, yBase, z0}, {0, 0, z1});
    p.box(kMetal, {-notch, yBase, z0}, {notch, yBase + 2.5f, z1});
}

Design beretta() {
    Design d;
    d.palette.colors = {Color{0.15f, 0.15f, 0.16f, 1}, Color{0.60f, 0.60f, 0.62f, 1}, Color{0.05f, 0.05f, 0.05f, 1},
                        Color{0.01f, 0.01f, 0.01f, 1}, Color{0.95f, 0.95f, 0.90f, 1}};
    d.frame = [](Shapes& p) {
        p.rodZ(kSteel, {0, -20, -63}, 7.5f, 124);  // the barrel shows through the open slide
        p.box(kMetal, {-11, -44, -160}, {11, -32, -20});
        p.box(kMetal, {-12, -58, -205}, {12, -32, -130});
        const Grip g{{0, -50, -166}, 20, 96, 27, 50};
        g.add(p);
        triggerGuard(p, g, -44, -86, -60);
    };
    d.slide = [](Shapes& p) {
        p.box(kMetal, {-14, -32, -217}, {14, -6, -125});
        p.pair(kMetal, 9, 14, {0, -32, -125}, {0, -13, -18});  // the open top
        p.box(kMetal, {-13, -32, -18}, {13, -9, 0});
        p.box(kMetal, {-1.5f, -9, -14}, {1.5f, 0, -5});
        p.dot(kDot, {0, -2, -14.1f}, 1.1f);
        rearSight(p, 9, 2, -6, -212, -203);
        p.dot(kDot, {5.5f, -2, -212.1f}, 1.1f);
        p.dot(kDot, {-5.5f, -2, -212.1f}, 1.1f);
        p.rodX(kMetal, {0, -14, -192}, 4, 33);
        p.bore({0, -20, 0.3f}, 5);
    };
    d.slideTravel = -45;
    d.hammer = [](Shapes& p) {
        p.box(kMetal, {-4, -32, -224}, {4, -9, -216});
        p.box(kMetal, {-4, -12, -228}, {4, -8, -216});
    };
    d.hammerPivot = {0, -32, -218};
    d.hammerCock = -60;
    return d;
}

Design luger() {
    Design d;
    d.palette.colors = {Color{0.13f, 0.14f, 0.19f, 1}, Color{0.16f, 0.17f, 0.22f, 1}, Color{0.42f, 0.24f, 0.11f, 1},
                        Color{0.01f, 0.01f, 0.01f, 1}, Color{0.9f, 0.9f, 0.85f, 1}};
    d.frame = [](Shapes& p) {
        p.rodZ(kSteel, {0, -20, -50}, 8, 100);
        p.rodZ(kSteel, {0, -20, -108}, 10.5f, 16);
        p.box(kSteel, {-4, -14, -12}, {4, -11, -1});
        p.box(kMetal, {-1.2f, -12, -10}, {1.2f, 0, -3});
        p.bore({0, -20, 0.3f}, 4.5f);
        p.box(kMetal, {-11, -46, -176}, {11, -14, -100});
        p.box(kMetal, {-10, -46, -204}, {10, -14, -176});  // the frame behind, over the whole grip
        p.box(kMetal, {-8, -40, -118}, {8, -28, -96});
        const Grip g{{0, -46, -180}, 35, 92, 28, 44};
        g.add(p);
        triggerGuard(p, g, -46, -80, -100);
    };
    // The toggle lies flat with the breech closed and breaks upward when the shot throws it open.
    d.slide = [](Shapes& p) {
        p.box(kMetal, {-9, -14, -176}, {9, -3, -112});
        p.box(kMetal, {-8, -14, -206}, {8, -3, -176});
        rearSight(p, 8, 1.8f, -3, -204, -196);
        p.rodX(kMetal, {0, -9, -212}, 8.5f, 34);
    };
    d.slideTravel = 0;
    d.slideBack = [](Shapes& p) {
        p.box(kMetal, {-9, -14, -150}, {9, -3, -112});
        p.beam(kMetal, -9, -150, 14, -176, 16, 10);
        p.beam(kMetal, 14, -176, -9, -206, 16, 10);
        p.rodX(kMetal, {0, 9, -184}, 8.5f, 34);
    };
    return d;
}

Design colt() {
    Design d;
    d.palette.colors = {Color{0.31f, 0.32f, 0.30f, 1}, Color{0.50f, 0.50f, 0.50f, 1}, Color{0.45f, 0.23f, 0.10f, 1},
                        Color{0.01f, 0.01f, 0.01f, 1}, Color{0.9f, 0.9f, 0.85f, 1}};
    d.frame = [](Shapes& p) {
        p.box(kMetal, {-11, -44, -150}, {11, -32, -40});
        p.box(kMetal, {-12, -62, -212}, {12, -32, -150});
        p.boxAt(kMetal, {0, -42, -220}, {22, 9, 22}, {20, 0, 0});  // grip safety
        p.rodX(kMetal, {0, -40, -112}, 3, 30);
        p.rodZ(kSteel, {0, -20, -64}, 7.5f, 126);
        const Grip g{{0, -50, -172}, 18, 92, 27, 52};
        g.add(p);
        triggerGuard(p, g, -44, -86, -74);
    };
    d.slide = [](Shapes& p) {
        p.box(kMetal, {-12.5f, -32, -216}, {12.5f, -6, 0});
        for (int i = 0; i < 6; ++i) {
            float z = -210 + 5.0f * static_cast<float>(i);
            p.pair(kMetal, 12.5f, 13.3f, {0, -28, z}, {0, -10, z + 2.5f});
        }
        p.box(kMetal, {-1.5f, -6, -14}, {1.5f, 0, -6});
        rearSight(p, 9, 2, -6, -200, -190);
        p.rodZ(kSteel, {0, -20, -2.5f}, 9, 5);
        p.bore({0, -20, 0.3f}, 5);
    };
    d.slideTravel = -45;
    d.hammer = [](Shapes& p) {
        p.box(kMetal, {-4, -30, -224}, {4, -12, -216});
        p.rodX(kMetal, {0, -10, -223}, 5, 8);
    };
    d.hammerPivot = {0, -30, -218};
    d.hammerCock = -65;
    return d;
}

Design makarov() {
    Design d;
    d.palette.colors = {Color{0.11f, 0.11f, 0.13f, 1}, Color{0.40f, 0.40f, 0.42f, 1}, Color{0.36f, 0.17f, 0.10f, 1},
                        Color{0.01f, 0.01f, 0.01f, 1}, Color{0.9f, 0.9f, 0.85f, 1}};
    d.frame = [](Shapes& p) {
        p.box(kMetal, {-11, -42, -110}, {11, -34, -20});
        p.box(kMetal, {-12, -60, -156}, {12, -34, -110});
        p.rodZ(kSteel, {0, -20, -47}, 7, 92);
        const Grip g{{0, -50, -126}, 15, 78, 27, 42};
        g.add(p);
        triggerGuard(p, g, -42, -80, -40);
    };
    // A slide with a rounded back, as on the compact double-action service pistol.
    d.slide = [](Shapes& p) {
        p.box(kMetal, {-14, -34, -161}, {14, -20, 0});
        p.rodZ(kMetal, {0, -20, -80.5f}, 14, 161, {0, 0, 0}, 28);
        p.box(kMetal, {-1.5f, -8, -12}, {1.5f, 0, -4});
        rearSight(p, 8, 1.8f, -7, -150, -142);
        p.rodX(kMetal, {0, -18, -140}, 4, 32);
        p.bore({0, -20, 0.3f}, 4.5f);
    };
    d.slideTravel = -35;
    d.hammer = [](Shapes& p) {
        p.box(kMetal, {-4, -30, -167}, {4, -10, -160});
        p.box(kMetal, {-4, -13, -171}, {4, -9, -160});
    };
    d.hammerPivot = {0, -30, -162};
    d.hammerCock = -60;
    return d;
}

Design desert() {
    Design d;
    d.palette.colors = {Color{0.62f, 0.63f, 0.66f, 1}, Color{0.55f, 0.56f, 0.59f, 1}, Color{0.07f, 0.07f, 0.07f, 1},
                        Color{0.01f, 0.01f, 0.01f, 1}, Color{0.95f, 0.95f, 0.90f, 1}};
    // The big barrel carries the gas system under its triangular top; only the bolt carrier behind it moves.
    d.frame = [](Shapes& p) {
        p.box(kSteel, {-16, -40, -185}, {16, -14, 0});
        p.box(kSteel, {-4, -14, -150}, {4, -4, 0});
        p.boxAt(kSteel, {9.5f, -13, -75}, {13, 8, 150}, {0, 0, -35});
        p.boxAt(kSteel, {-9.5f, -13, -75}, {13, 8, 150}, {0, 0, 35});
        p.box(kSteel, {-2, -4, -14}, {2, 0, -4});
        p.bore({0, -24, 0.3f}, 7);
        p.box(kMetal, {-15, -56, -268}, {15, -40, -80});
        const Grip g{{0, -56, -214}, 17, 98, 31, 56};
        g.add(p);
        triggerGuard(p, g, -56, -97, -110);
    };
    d.slide = [](Shapes& p) {
        p.box(kMetal, {-16, -42, -270}, {16, -6, -150});
        for (int i = 0; i < 7; ++i) {
            float z = -262 + 6.0f * static_cast<float>(i);
            p.pair(kMetal, 16, 17, {0, -36, z}, {0, -12, z + 3});
        }
        rearSight(p, 11, 2.5f, -6, -262, -252);
        p.dot(kDot, {6.8f, -2.5f, -262.1f}, 1.3f);
        p.dot(kDot, {-6.8f, -2.5f, -262.1f}, 1.3f);
        p.rodX(kMetal, {0, -22, -250}, 5, 38);
    };
    d.slideTravel = -32;
    d.hammer = [](Shapes& p) {
        p.box(kMetal, {-5, -36, -278}, {5, -12, -270});
        p.box(kMetal, {-5, -15, -283}, {5, -11, -270});
    };
    d.hammerPivot = {0, -36, -272};
    d.hammerCock = -60;
    return d;
}

Design design(int pistol) {
    switch (pistol) {
        case 0:
            return beretta();
        case 1:
            return luger();
        case 2:
            return colt();
        case 3:
            return makarov();
        default:
            return desert();
    }
}

}  // namespace

PistolModel buildPistolModel(engine::Runtime& rt, int pistol, const std::string& name, GameObject* parent) {
    PistolModel model;
    if (pistol < 0 || pistol >= kPistolModelCount) return model;
    const Design d = design(pistol);
    const std::string meshBase = "pistol/" + name + "/";
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    Vec3 ignoreLo = lo, ignoreHi = hi;  // the moved parts do not widen the model's extent

    model.root = &rt.scene().create("Pistol" + name, parent);

    Shapes frame;
    d.frame(frame);
    frame.build(rt, name + "Frame", model.root, meshBase + "frame", d.palette, lo, hi);

    Shapes forward;
    d.slide(forward);
    model.slideForward = forward.build(rt, name + "Zatvor1", model.root, meshBase + "zatvor1", d.palette, lo, hi);

    Shapes back(shifted(d.slideTravel));
    (d.slideBack ? d.slideBack : d.slide)(back);
    model.slideBack = back.build(rt, name + "Zatvor2", model.root, meshBase + "zatvor2", d.palette, ignoreLo, ignoreHi);
    model.slideBack->setActive(false);

    if (d.hammer) {
        Shapes down;
        d.hammer(down);
        model.hammerDown = down.build(rt, name + "Kurok1", model.root, meshBase + "kurok1", d.palette, lo, hi);
        Shapes cocked(turned(d.hammerPivot, d.hammerCock));
        d.hammer(cocked);
        model.hammerCocked =
            cocked.build(rt, name + "Kurok2", model.root, meshBase + "kurok2", d.palette, ignoreLo, ignoreHi);
        model.hammerCocked->setActive(false);
    }

    model.center = (lo + hi) * 0.5f;
    return model;
}

}  // namespace assets
