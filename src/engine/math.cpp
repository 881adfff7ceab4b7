/*
 * Converts between degrees and quaternions by way of a rotation matrix, and holds the small step
 * and comparison helpers.
 */
#include "engine/math.h"

#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace engine {

Quat euler(const Vec3& d) {
    return glm::quat_cast(glm::eulerAngleYXZ(glm::radians(d.y), glm::radians(d.x), glm::radians(d.z)));
}

static float wrapDegrees(float a) {
    float w = std::fmod(a, 360.0f);
    if (w < 0.0f) w += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in a float; this brings it back to
    // 0.
    if (w >= 360.0f) w -= 360.0f;
    return w;
}

Vec3 eulerAngles(const Quat& q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    Vec3 delta = to - from;
    float dist = glm::length(delta);
    // The zero test matters for a negative maxStep, where equal points would otherwise reach the
    // division by dist.
    if (dist <= maxStep || dist == 0.0f) return to;
    return from + delta / dist * maxStep;
}

float moveTowards(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

bool sameVector(const Vec3& a, const Vec3& b) {
    Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace engine
