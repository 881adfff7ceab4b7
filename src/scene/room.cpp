// The indoor range in which every exercise stands: concrete floor and walls, a suspended ceiling with
// lamps, a wooden cover before the target line, logs along the top of the dark back wall.
#include "assets/room.h"

#include <string>

#include "assets/meshes.h"
#include "core/room_measures.h"
#include "scene/components.h"
#include "scene/parts.h"

namespace scene {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// A surface of the room: a box of its true size with a box collider around it; of the shell's, only the
// inner face shows.
GameObject& surface(engine::Runtime& rt, GameObject* parent, const std::string& name, Vec3 center, Vec3 size,
                    engine::Texture* texture, Color color, float uvPerUnit, bool shell, Vec3 cell = assets::kRoomCell) {
    using namespace core::room;
    const Vec3 inside{0, (kFloorY + kCeilingY) * 0.5f, (kNearEndZ + kBackWallZ) * 0.5f};
    GameObject& o = rt.scene().create(name, parent);
    o.localPosition = center;
    engine::Resources& res = rt.resources();
    o.addRenderer(shell ? assets::shellMesh(res, name, center, size, uvPerUnit, cell, inside)
                        : assets::surfaceMesh(res, name, size, uvPerUnit, cell),
                  look(color, texture));
    o.addCollider(boxCollider({0, 0, 0}, size));
    return o;
}

GameObject& lamp(engine::Runtime& rt, GameObject* parent, const std::string& name, Vec3 at, Vec3 size) {
    GameObject& o = rt.scene().create(name, parent);
    o.localPosition = at;
    engine::Material m = look({1.0f, 0.97f, 0.88f, 1});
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
    using namespace core::room;
    engine::Resources& res = rt.resources();
    GameObject& tir = rt.scene().create("tir");  // holds the room; nothing turns or moves it

    const float length = kBackWallZ - kNearEndZ, midZ = (kBackWallZ + kNearEndZ) * 0.5f;
    const float width = 2 * kSideWallX, height = kCeilingY - kFloorY;
    const Color white{1, 1, 1, 1};

    // Targets wait sunk under the floor or behind the cover: both hide them from the renderer.
    surface(rt, &tir, "pol", {0, kFloorY - 0.1f, midZ}, {width, 0.2f, length}, assets::floorTexture(res), white, 0.5f,
            true, assets::kRoomFloorCell)
        .renderer->occluder = true;
    surface(rt, &tir, "fpotolok", {0, kCeilingY + 0.1f, midZ}, {width, 0.2f, length}, assets::ceilingTexture(res),
            white, 1.0f / 1.2f, true);
    surface(rt, &tir, "stenaLevaya", {-kSideWallX - 0.1f, kCeilingY * 0.5f, midZ}, {0.2f, height, length},
            assets::blockWallTexture(res), white, 1.0f / 1.2f, true, assets::kRoomWallCell);
    surface(rt, &tir, "stenaPravaya", {kSideWallX + 0.1f, kCeilingY * 0.5f, midZ}, {0.2f, height, length},
            assets::blockWallTexture(res), white, 1.0f / 1.2f, true, assets::kRoomWallCell);
    surface(rt, &tir, "stena_z", {0, kCeilingY * 0.5f, kBackWallZ + 0.1f}, {width, height, 0.2f},
            assets::backWallTexture(res), white, 1.0f, true);
    // A beam across the ceiling, high enough that no target above the cover hides behind it.
    surface(rt, &tir, "balka", {0, kCeilingY - 0.18f, 9.0f}, {width, 0.36f, 0.3f}, assets::plankTexture(res),
            {0.75f, 0.7f, 0.65f, 1}, 1.0f, false);
    // The cover before the target line: lowered targets wait behind it.
    GameObject& cover = surface(rt, &tir, "ekran", {0, kCoverTopY * 0.5f, kCoverZ + 0.06f}, {width, kCoverTopY, 0.12f},
                                assets::plankTexture(res), white, 1.0f, false);
    cover.renderer->occluder = true;

    // Logs across the top of the back wall catch the high shots.
    GameObject& brevna = rt.scene().create("brevna", &tir);
    brevna.localPosition = {0, 3.05f, kBackWallZ - 0.14f};
    engine::Texture* wood = assets::logTexture(res);
    brevna.addRenderer(assets::logPileMesh(res, "brevna", width, 4, 0.13f), look({1, 1, 1, 1}, wood));
    brevna.addCollider(boxCollider({0, 0.38f, 0}, {width, 0.76f, 0.28f}));

    // Lane lines painted on the floor; no collider, so a shot at them meets the floor.
    engine::Mesh* lineMesh = assets::laneLineMesh(res, kCoverZ);
    for (float x : {-1.25f, 1.25f}) {
        GameObject& line = rt.scene().create(x < 0 ? "liniyaLevaya" : "liniyaPravaya", &tir);
        line.localPosition = {x, kFloorY + 0.003f, (kCoverZ + 0.0f) * 0.5f};
        line.addRenderer(lineMesh, look({0.85f, 0.72f, 0.22f, 1}));  // paint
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
