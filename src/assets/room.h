#pragma once
// The look of the indoor range: the pictures of its concrete floor, block walls, rubber-faced back wall,
// planks, logs and ceiling, the meshes of its surfaces, the log pile and the painted lane lines.

#include <string>

#include "engine/math.h"
#include "engine/resources.h"

namespace assets {

// Lights are summed per vertex, so the room's large faces are cut into cells: small enough on the walls
// and the ceiling, which have lamps close by, for the pools of light to stay smooth; larger on the floor,
// lit from high above. The side walls are seen edge-on, so along the room their cells can be longer.
inline constexpr engine::Vec3 kRoomCell{0.5f, 0.5f, 0.5f};
inline constexpr engine::Vec3 kRoomFloorCell{1.0f, 1.0f, 1.0f};
inline constexpr engine::Vec3 kRoomWallCell{0.5f, 0.5f, 1.0f};

engine::Texture* floorTexture(engine::Resources& r);
engine::Texture* blockWallTexture(engine::Resources& r);
engine::Texture* backWallTexture(engine::Resources& r);
engine::Texture* plankTexture(engine::Resources& r);
// Its grain runs along v, with the height of a cylinder.
engine::Texture* logTexture(engine::Resources& r);
engine::Texture* ceilingTexture(engine::Resources& r);

// A surface of the room: a box of its true size, its picture repeating `uvPerUnit` times per unit of length,
// its faces cut into `cell`s.
engine::Mesh* surfaceMesh(engine::Resources& r, const std::string& name, engine::Vec3 size, float uvPerUnit,
                          engine::Vec3 cell);
// A surface of the room's shell, the box standing at `center`: the room is only ever seen from inside, so
// of its faces only those toward the point `inside` are kept.
engine::Mesh* shellMesh(engine::Resources& r, const std::string& name, engine::Vec3 center, engine::Vec3 size,
                        float uvPerUnit, engine::Vec3 cell, engine::Vec3 inside);
// The triangles of `box`, standing at `boxCenter`, that face the point `inside`.
engine::Mesh insideFaces(const engine::Mesh& box, engine::Vec3 boxCenter, engine::Vec3 inside);

// `logs` logs of `radius`, `length` long across x, heaped on one another from their origin up.
engine::Mesh* logPileMesh(engine::Resources& r, const std::string& name, float length, int logs, float radius);
// A lane line painted on the floor, `length` long along z.
engine::Mesh* laneLineMesh(engine::Resources& r, float length);

}  // namespace assets
