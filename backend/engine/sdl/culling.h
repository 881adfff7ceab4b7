#pragma once
// What the renderer may leave undrawn without changing a pixel: boxes wholly outside the view, and boxes
// wholly behind a drawn face of an opaque occluding box. Plain maths on world boxes, no GPU state, so it
// is tested without a context.

#include <vector>

#include "engine/math.h"

namespace engine::sdl {

// A box along the world axes around an object, from its mesh's box turned and scaled by the object.
struct WorldBox {
    Vec3 center, extent;  // extent: half sizes
    WorldBox(const Mat4& model, Vec3 localCenter, Vec3 localExtent)
        : center(model * glm::vec4(localCenter, 1.0f)),
          extent(glm::abs(glm::mat3(model)[0]) * localExtent.x + glm::abs(glm::mat3(model)[1]) * localExtent.y +
                 glm::abs(glm::mat3(model)[2]) * localExtent.z) {}
    // Some of the box lies nearer to the point than the radius.
    bool reaches(Vec3 point, float radius) const {
        Vec3 outside = glm::max(glm::abs(point - center) - extent, Vec3(0));
        return glm::dot(outside, outside) < radius * radius;
    }
};

// The six planes of a view, inward, from its clip matrix.
class Frustum {
public:
    explicit Frustum(const Mat4& clip) {
        const Mat4 rows = glm::transpose(clip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }
    // Seen unless wholly outside one plane.
    bool sees(const WorldBox& b) const {
        for (const glm::vec4& p : planes_)
            if (glm::dot(Vec3(p), b.center) + p.w < -glm::dot(glm::abs(Vec3(p)), b.extent)) return false;
        return true;
    }

private:
    glm::vec4 planes_[6];
};

// A face of an occluding box square to the world axes, on the side the eye sees it from.
struct OccludingFace {
    int axis;  // the face lies in the plane where this coordinate equals `at`
    float at;
    Vec3 lo, hi;
};

// Where the camera draws: the eye, the way it looks (a unit vector) and its near and far planes.
struct Viewpoint {
    Vec3 eye, look;
    float nearPlane, farPlane;

    // Hidden when every corner of the box lies beyond the face and is seen through a part of it that is
    // drawn; the box's hull, and so all it holds, is then seen through the face too.
    bool hiddenBehind(const OccludingFace& f, const WorldBox& b) const;
};

// The faces of an occluding box that look toward the eye; none unless the box is square to the world axes.
void addFacesTowardEye(const Mat4& model, const WorldBox& b, Vec3 eye, std::vector<OccludingFace>& faces);

}  // namespace engine::sdl
