#pragma once
// The range's part of the scene, for the parts that meet it.

#include <vector>

#include "engine/runtime.h"

class raschetPuli;

namespace scene {

// A plain material of a colour, with an optional picture.
inline engine::Material look(engine::Color color, engine::Texture* texture = nullptr) {
    engine::Material m;
    m.color = color;
    m.mainTexture = texture;
    return m;
}

// A box collider in the object's own frame.
inline engine::Collider boxCollider(engine::Vec3 centre, engine::Vec3 size) {
    engine::Collider c;
    c.shape = engine::ColliderShape::Box;
    c.center = centre;
    c.size = size;
    return c;
}

// A shape drawn in a frame that stands at `offset` in an object's frame, turned by `turn`, as a shape of
// that object.
inline engine::Collider movedShape(engine::Collider c, engine::Vec3 offset, engine::Quat turn) {
    c.center = offset + turn * c.center;
    c.rotation = turn * c.rotation;
    return c;
}

// Gives `o` the shapes, drawn in a frame that stands at `offset` in the object's frame, turned by `turn`.
inline void addColliders(engine::GameObject& o, const std::vector<engine::Collider>& shapes,
                         engine::Vec3 offset = {0, 0, 0}, engine::Quat turn = {1, 0, 0, 0}) {
    for (const engine::Collider& c : shapes) o.addCollider(movedShape(c, offset, turn));
}

// Gives a shot object the shot resolution, handing it the range's and the room's objects it tells apart.
// The room and the range must already stand.
raschetPuli& attachShotResolution(engine::Runtime& rt, engine::GameObject& shot);

}  // namespace scene
