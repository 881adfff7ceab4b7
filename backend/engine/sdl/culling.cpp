/*
 * Decides which world boxes a drawn box hides from the eye. addFacesTowardEye collects the faces
 * of an occluder, and hiddenBehind then tests another box against one face at a time, so two faces
 * never hide a box jointly.
 */
#include "engine/sdl/culling.h"

#include <algorithm>

namespace engine::sdl {

namespace {

// Each of the first three columns must have one dominant component: (0, 2, 0) passes, (0.7, 0,
// 0.7) fails. Only then does the world box fit the object exactly; around a turned one it is
// larger and would hide too much.
bool squareToAxes(const Mat4& model) {
    for (int c = 0; c < 3; ++c) {
        Vec3 v = glm::abs(Vec3(model[c]));
        float big = std::max({v.x, v.y, v.z});
        if (big <= 0 || (v.x + v.y + v.z - big) > big * 1e-5f) return false;
    }
    return true;
}

}  // namespace

bool Viewpoint::hiddenBehind(const OccludingFace& f, const WorldBox& b) const {
    const int a = f.axis;
    for (int k = 0; k < 8; ++k) {
        Vec3 c = b.center + b.extent * Vec3(k & 1 ? 1 : -1, k & 2 ? 1 : -1, k & 4 ? 1 : -1);
        // Passing this also keeps the divisor below from being zero. With the eye at 0, the face
        // at 2 and a corner at 6, the sight line meets the face a third of the way.
        if ((c[a] - f.at) * (eye[a] - f.at) >= 0) return false;  // not beyond the face
        Vec3 seen = eye + (c - eye) * ((f.at - eye[a]) / (c[a] - eye[a]));
        for (int i = 0; i < 3; ++i)
            if (i != a && (seen[i] < f.lo[i] || seen[i] > f.hi[i])) return false;
        float depth = glm::dot(seen - eye, look);
        if (depth <= nearPlane || depth >= farPlane) return false;  // that part of the face is clipped
    }
    return true;
}

void addFacesTowardEye(const Mat4& model, const WorldBox& b, Vec3 eye, std::vector<OccludingFace>& faces) {
    if (!squareToAxes(model)) return;
    const Vec3 lo = b.center - b.extent, hi = b.center + b.extent;
    for (int a = 0; a < 3; ++a) {
        // Between the two planes of an axis, or on one, the eye sees neither face from outside.
        if (eye[a] >= lo[a] && eye[a] <= hi[a]) continue;
        OccludingFace f{a, eye[a] < lo[a] ? lo[a] : hi[a], lo, hi};
        f.lo[a] = f.hi[a] = f.at;
        faces.push_back(f);
    }
}

}  // namespace engine::sdl
