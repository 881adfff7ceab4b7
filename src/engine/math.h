#pragma once
// Vectors, rotations and the few motion helpers the game code leans on.

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Colour with alpha, components 0..1.
using Color = glm::vec4;

// Euler angles in degrees: z about z, then x about x, then y about y (Ry * Rx * Rz).
Quat euler(const Vec3& degrees);
inline Quat euler(float x, float y, float z) { return euler(Vec3(x, y, z)); }

// The angles of a rotation under the same rule, each in [0, 360).
Vec3 eulerAngles(const Quat& q);

// Moves `from` toward `to` by at most `maxStep`, landing exactly on `to`.
Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep);
float moveTowards(float from, float to, float maxStep);

// Positions count as equal when their squared distance is below 1e-10.
bool sameVector(const Vec3& a, const Vec3& b);

// Takes `value` only when it is finite, so a step that overflows (from an absurd stored setting or sensor
// reading) leaves the last good pose instead of a NaN that would blank the scene for the rest of the run.
inline void setIfFinite(float& field, float value) {
    if (std::isfinite(value)) field = value;
}

}  // namespace engine
