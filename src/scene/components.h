#pragma once
// The materials and colliders the parts of the scene give their objects, made one way everywhere.

#include <vector>

#include "assets/meshes.h"
#include "engine/components.h"
#include "engine/game_object.h"
#include "engine/math.h"

namespace scene {

// A plain material of a colour, with an optional picture.
inline engine::Material look(engine::Color color, engine::Texture* texture = nullptr) {
    engine::Material m;
    m.color = color;
    m.mainTexture = texture;
    return m;
}

// Flames, flashes and smoke: a picture drawn blended over what is behind it, glowing on its own.
inline engine::Material glow(engine::Texture* texture) {
    engine::Material m = look({1, 1, 1, 1}, texture);
    m.transparent = true;
    m.unlit = true;
    return m;
}

using assets::boxCollider;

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

}  // namespace scene
