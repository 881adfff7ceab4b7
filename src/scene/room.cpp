// The indoor range in which every exercise stands: concrete floor and walls, a suspended ceiling with
// lamps, a wooden cover before the target line, logs along the top of the dark back wall.
#include "scene/room.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/cache.h"
#include "assets/meshes.h"
#include "assets/textures.h"
#include "scene/parts.h"

namespace scene {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

engine::Texture* floorTexture(engine::Resources& r) {
    return assets::cachedTexture(r, "polBeton", [] {
        engine::Texture t = assets::concreteTexture("polBeton", 256, 256, {0.50f, 0.49f, 0.46f, 1}, 21);
        // Saw cuts between the slabs.
        assets::fillRect(t, 0, 0, 256, 2, {0.22f, 0.22f, 0.21f, 0.8f});
        assets::fillRect(t, 0, 0, 2, 256, {0.22f, 0.22f, 0.21f, 0.8f});
        return t;
    });
}

engine::Texture* blockWallTexture(engine::Resources& r) {
    return assets::cachedTexture(r, "stenaBloki", [] {
        engine::Texture t = assets::concreteTexture("stenaBloki", 256, 256, {0.66f, 0.64f, 0.58f, 1}, 33);
        const Color mortar{0.42f, 0.41f, 0.38f, 1};
        for (int row = 0; row < 6; ++row) {
            float y = static_cast<float>(row) * 256.0f / 6.0f;
            assets::fillRect(t, 0, y, 256, 3, mortar);
            float shift = row % 2 ? 256.0f / 6.0f : 0.0f;
            for (int col = 0; col < 4; ++col)
                assets::fillRect(t, shift + static_cast<float>(col) * 256.0f / 3.0f, y, 3, 256.0f / 6.0f, mortar);
        }
        return t;
    });
}

engine::Texture* backWallTexture(engine::Resources& r) {
    return assets::cachedTexture(r, "stenaZadnyaya", [] {
        engine::Texture t = assets::concreteTexture("stenaZadnyaya", 128, 128, {0.13f, 0.125f, 0.12f, 1}, 45);
        assets::modulateNoise(t, 0.08f, 16, 2, 46);  // rubber facing, a little uneven
        return t;
    });
}

engine::Texture* plankTexture(engine::Resources& r) {
    return assets::cachedTexture(r, "doski", [] {
        engine::Texture t =
            assets::woodTexture("doski", 256, 256, {0.62f, 0.45f, 0.28f, 1}, {0.36f, 0.23f, 0.12f, 1}, 7);
        for (int i = 0; i < 8; ++i) {
            float y = static_cast<float>(i) * 32.0f;
            assets::fillRect(t, 0, y, 256, 2, {0.12f, 0.07f, 0.04f, 0.9f});
            assets::fillRect(t, 0, y + 2, 256, 1, {1, 0.9f, 0.75f, 0.15f});
        }
        return t;
    });
}

engine::Texture* logTexture(engine::Resources& r) {
    return assets::cachedTexture(r, "brevno", [] {
        // Along the log: the grain has to run with the cylinder's height, which is the picture's v.
        return assets::rotated(
            assets::woodTexture("brevno", 256, 128, {0.55f, 0.40f, 0.24f, 1}, {0.30f, 0.19f, 0.10f, 1}, 13));
    });
}

engine::Texture* ceilingTexture(engine::Resources& r) {
    return assets::cachedTexture(r, "potolok", [] {
        engine::Texture t = assets::concreteTexture("potolok", 128, 128, {0.72f, 0.72f, 0.70f, 1}, 51);
        assets::fillRect(t, 0, 0, 128, 3, {0.35f, 0.35f, 0.36f, 1});
        assets::fillRect(t, 0, 0, 3, 128, {0.35f, 0.35f, 0.36f, 1});
        return t;
    });
}

// Lights are summed per vertex, so the room's large faces are cut into cells: small enough on the walls
// and the ceiling, which have lamps close by, for the pools of light to stay smooth; larger on the floor,
// lit from high above. The side walls are seen edge-on, so along the room their cells can be longer.
const Vec3 kCell{0.5f, 0.5f, 0.5f};
const Vec3 kFloorCell{1.0f, 1.0f, 1.0f};
const Vec3 kWallCell{0.5f, 0.5f, 1.0f};

// The room is only ever seen from inside: of its shell's boxes only the faces toward the inside are drawn.
engine::Mesh insideFaces(const engine::Mesh& box, Vec3 boxCentre) {
    using namespace room;
    const Vec3 inside{0, (kFloorY + kCeilingY) * 0.5f, (kNearEndZ + kBackWallZ) * 0.5f};
    engine::Mesh m;
    m.name = box.name;
    std::vector<std::uint32_t> index(box.vertices.size(), UINT32_MAX);
    for (size_t i = 0; i + 2 < box.indices.size(); i += 3) {
        const engine::Vertex& first = box.vertices[box.indices[i]];
        if (glm::dot(boxCentre + first.position - inside, first.normal) >= 0) continue;
        for (size_t k = i; k < i + 3; ++k) {
            std::uint32_t& to = index[box.indices[k]];
            if (to == UINT32_MAX) {
                to = static_cast<std::uint32_t>(m.vertices.size());
                m.vertices.push_back(box.vertices[box.indices[k]]);
            }
            m.indices.push_back(to);
        }
    }
    return m;
}

// A surface of the room: a box of its true size with a box collider around it; of the shell's, only the
// inner face shows.
GameObject& surface(engine::Runtime& rt, GameObject* parent, const std::string& name, Vec3 centre, Vec3 size,
                    engine::Texture* texture, Color color, float uvPerUnit, bool shell, Vec3 cell = kCell) {
    GameObject& o = rt.scene().create(name, parent);
    o.localPosition = centre;
    engine::Material m;
    m.color = color;
    m.mainTexture = texture;
    o.addRenderer(assets::cachedMesh(rt.resources(), name,
                                     [&] {
                                         engine::Mesh box = assets::box(name, size, uvPerUnit, cell);
                                         return shell ? insideFaces(box, centre) : box;
                                     }),
                  m);
    engine::Collider c;
    c.size = size;
    o.addCollider(c);
    return o;
}

engine::Mesh logPile(const std::string& name, float length, int logs, float radius) {
    engine::Mesh m;
    m.name = name;
    // Lit from afar, like the floor.
    engine::Mesh log =
        assets::cylinder("log", radius, length, 14, true, static_cast<int>(std::ceil(length / kFloorCell.x)));
    for (int i = 0; i < logs; ++i) {
        float y = radius + static_cast<float>(i) * radius * 1.9f;
        float z = (i % 2 ? -0.3f : 0.3f) * radius;      // not quite a wall: each log sits where it rolled
        float spin = static_cast<float>(i * 37 % 180);  // turned about its own axis, so the grain differs
        assets::append(m, log, assets::place({0, y, z}, {0, 0, 90}) * assets::place({0, 0, 0}, {0, spin, 0}));
    }
    return m;
}

GameObject& lamp(engine::Runtime& rt, GameObject* parent, const std::string& name, Vec3 at, Vec3 size) {
    GameObject& o = rt.scene().create(name, parent);
    o.localPosition = at;
    engine::Material m;
    m.color = {1.0f, 0.97f, 0.88f, 1};
    m.unlit = true;
    o.addRenderer(assets::unitBox(rt.resources()), m);
    o.localScale = size;
    return o;
}

GameObject& light(engine::Runtime& rt, GameObject* parent, const std::string& name, Vec3 at, const engine::Light& l) {
    GameObject& o = rt.scene().create(name, parent);
    o.localPosition = at;
    o.addLight(l);
    return o;
}

}  // namespace

void buildRoom(engine::Runtime& rt) {
    using namespace room;
    engine::Resources& res = rt.resources();
    GameObject& tir = rt.scene().create("tir");  // holds the room; nothing turns or moves it

    const float length = kBackWallZ - kNearEndZ, midZ = (kBackWallZ + kNearEndZ) * 0.5f;
    const float width = 2 * kSideWallX, height = kCeilingY - kFloorY;
    const Color white{1, 1, 1, 1};

    // Targets wait sunk under the floor or behind the cover: both hide them from the renderer.
    surface(rt, &tir, "pol", {0, kFloorY - 0.1f, midZ}, {width, 0.2f, length}, floorTexture(res), white, 0.5f, true,
            kFloorCell)
        .renderer->occluder = true;
    surface(rt, &tir, "fpotolok", {0, kCeilingY + 0.1f, midZ}, {width, 0.2f, length}, ceilingTexture(res), white,
            1.0f / 1.2f, true);
    surface(rt, &tir, "stenaLevaya", {-kSideWallX - 0.1f, kCeilingY * 0.5f, midZ}, {0.2f, height, length},
            blockWallTexture(res), white, 1.0f / 1.2f, true, kWallCell);
    surface(rt, &tir, "stenaPravaya", {kSideWallX + 0.1f, kCeilingY * 0.5f, midZ}, {0.2f, height, length},
            blockWallTexture(res), white, 1.0f / 1.2f, true, kWallCell);
    surface(rt, &tir, "stena_z", {0, kCeilingY * 0.5f, kBackWallZ + 0.1f}, {width, height, 0.2f}, backWallTexture(res),
            white, 1.0f, true);
    // A beam across the ceiling, high enough that no target above the cover hides behind it.
    surface(rt, &tir, "balka", {0, kCeilingY - 0.18f, 9.0f}, {width, 0.36f, 0.3f}, plankTexture(res),
            {0.75f, 0.7f, 0.65f, 1}, 1.0f, false);
    // The cover before the target line: lowered targets wait behind it.
    GameObject& cover = surface(rt, &tir, "ekran", {0, kCoverTopY * 0.5f, kCoverZ + 0.06f}, {width, kCoverTopY, 0.12f},
                                plankTexture(res), white, 1.0f, false);
    cover.renderer->occluder = true;

    // Logs across the top of the back wall catch the high shots.
    GameObject& brevna = rt.scene().create("brevna", &tir);
    brevna.localPosition = {0, 3.05f, kBackWallZ - 0.14f};
    engine::Material wood;
    wood.mainTexture = logTexture(res);
    brevna.addRenderer(assets::cachedMesh(res, "brevna", [&] { return logPile("brevna", width, 4, 0.13f); }), wood);
    engine::Collider logs;
    logs.center = {0, 0.38f, 0};
    logs.size = {width, 0.76f, 0.28f};
    brevna.addCollider(logs);

    // Lane lines painted on the floor; no collider, so a shot at them meets the floor.
    engine::Mesh* lineMesh = assets::cachedMesh(res, "liniya", [] {
        return assets::box("liniya", {0.05f, 0.004f, kCoverZ}, 0, kFloorCell);
    });
    for (float x : {-1.25f, 1.25f}) {
        GameObject& line = rt.scene().create(x < 0 ? "liniyaLevaya" : "liniyaPravaya", &tir);
        line.localPosition = {x, kFloorY + 0.003f, (kCoverZ + 0.0f) * 0.5f};
        engine::Material paint;
        paint.color = {0.85f, 0.72f, 0.22f, 1};
        line.addRenderer(lineMesh, paint);
    }

    // Lamps: fittings across the ceiling, and the lights they give.
    for (int i = 0; i < 4; ++i) {
        float z = 1.0f + 4.0f * static_cast<float>(i);
        lamp(rt, &tir, "lampa" + std::to_string(i + 1), {0, kCeilingY - 0.04f, z}, {3.2f, 0.06f, 0.25f});
    }
    engine::Light ambient;
    ambient.kind = engine::LightKind::Ambient;
    ambient.color = {0.92f, 0.95f, 1.0f, 1};
    ambient.intensity = 0.22f;
    light(rt, &tir, "svetRasseyanny", {0, 2, 0}, ambient);

    engine::Light key;
    key.kind = engine::LightKind::Directional;
    key.color = {1.0f, 0.96f, 0.88f, 1};
    key.intensity = 0.42f;
    GameObject& sun = light(rt, &tir, "svetOsnovnoy", {0, kCeilingY, -1}, key);
    sun.setLocalEulerAngles({50, 8, 0});  // from above and behind the shooter, down the range

    engine::Light lane;
    lane.kind = engine::LightKind::Point;
    lane.color = {1.0f, 0.95f, 0.85f, 1};
    lane.intensity = 0.7f;
    lane.range = 7.5f;
    light(rt, &tir, "svetLampa1", {0, kCeilingY - 0.3f, 3.0f}, lane);
    light(rt, &tir, "svetLampa2", {0, kCeilingY - 0.3f, 9.5f}, lane);
    engine::Light flood = lane;  // the target line is the brightest place of the room
    flood.intensity = 1.7f;
    flood.range = 6.0f;
    light(rt, &tir, "svetMisheni1", {-1.3f, kCeilingY - 0.6f, 12.6f}, flood);
    light(rt, &tir, "svetMisheni2", {1.3f, kCeilingY - 0.6f, 12.6f}, flood);

    // The shooter's eye. Its behaviour comes with the aiming; here it has its place and its lens.
    GameObject& cam = rt.scene().create("uprCamera");
    cam.localPosition = {0, kEyeY, kNearEyeZ};
    engine::Camera lens;
    lens.verticalFov = 40;
    lens.nearPlane = 0.05f;
    lens.farPlane = 60;
    lens.background = {0.03f, 0.03f, 0.035f, 1};
    cam.addCamera(lens);

    // The aim light rides above the held pistol and glints on it as the view turns; the camera's
    // behaviour turns it, from (75, 45, 0) at rest, which points it down and to the right.
    engine::Light spot;
    spot.kind = engine::LightKind::Spot;
    spot.color = {1.0f, 0.97f, 0.9f, 1};
    spot.intensity = 1.6f;
    spot.range = 1.6f;
    spot.spotAngle = 70;
    GameObject& aim = light(rt, &cam, "podsvetka", {0.04f, 0.38f, 0.34f}, spot);
    aim.setLocalEulerAngles({75, 45, 0});
}

}  // namespace scene
