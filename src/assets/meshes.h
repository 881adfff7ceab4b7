#pragma once
// Procedural meshes. Every shape is centred on its origin with outward normals; a flat shape (quad, disc)
// lies in the x-y plane and faces -z, toward the shooter. Triangles wind counter-clockwise as seen from
// their front on screen, which the renderer culls by.

#include <functional>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/math.h"
#include "engine/resources.h"

namespace assets {

// uvPerUnit 0 maps every face onto the whole picture; above 0 the picture repeats that often per unit of
// length, so a long wall keeps its grain. Cell sizes above 0 cut the faces into a grid of cells no longer
// than that along each axis: lights are summed per vertex, and a large face needs vertices where its light
// changes.
engine::Mesh box(const std::string& name, engine::Vec3 size = {1, 1, 1}, float uvPerUnit = 0,
                 engine::Vec3 cell = {0, 0, 0});
// Stands along y; rings cut its side across the height, as cells do a box's faces.
engine::Mesh cylinder(const std::string& name, float radius = 0.5f, float height = 1.0f, int segments = 24,
                      bool caps = true, int rings = 1);
engine::Mesh sphere(const std::string& name, float radius = 0.5f, int rings = 12, int segments = 24);
engine::Mesh disc(const std::string& name, float radius = 0.5f, int segments = 32);
engine::Mesh quad(const std::string& name, float width = 1.0f, float height = 1.0f);

// A pose as a matrix: translate, then Euler angles in degrees by the engine's rule, then scale.
engine::Mat4 place(engine::Vec3 position, engine::Vec3 eulerDegrees = {0, 0, 0}, engine::Vec3 scale = {1, 1, 1});
// Adds `part` moved by `transform` into `into`, for models built from several shapes.
void append(engine::Mesh& into, const engine::Mesh& part, const engine::Mat4& transform);

// Colliders of those shapes in an object's own frame, posed as for `place`; a cylinder stands along y
// before its turn.
engine::Collider boxCollider(engine::Vec3 center, engine::Vec3 size, engine::Vec3 eulerDegrees = {0, 0, 0});
engine::Collider cylinderCollider(engine::Vec3 center, float radius, float height,
                                  engine::Vec3 eulerDegrees = {0, 0, 0});
engine::Collider ellipsoidCollider(engine::Vec3 center, engine::Vec3 diameters);

// A model of boxes, cylinders and ellipsoids together with colliders of the same shapes, so that what a shot
// meets is what is drawn. Poses as for the colliders.
struct Solid {
    engine::Mesh mesh;
    std::vector<engine::Collider> colliders;

    Solid& box(engine::Vec3 center, engine::Vec3 size, engine::Vec3 eulerDegrees = {0, 0, 0});
    Solid& cylinder(engine::Vec3 center, float radius, float height, engine::Vec3 eulerDegrees = {0, 0, 0},
                    int segments = 24);
    Solid& ellipsoid(engine::Vec3 center, engine::Vec3 diameters, int rings = 12, int segments = 24);
};

// A solid's mesh as the run's mesh of that name, with the solid's colliders.
struct SolidModel {
    engine::Mesh* mesh = nullptr;
    std::vector<engine::Collider> colliders;
};
SolidModel cachedSolid(engine::Resources& r, const std::string& name, const std::function<Solid()>& make);

// The shared unit shapes of a run, made on first use: "box" (1 x 1 x 1), "cylinder" (radius 0.5,
// height 1), "sphere" (radius 0.5), "disc" (radius 0.5), "quad" (1 x 1).
engine::Mesh* unitBox(engine::Resources& resources);
engine::Mesh* unitCylinder(engine::Resources& resources);
engine::Mesh* unitSphere(engine::Resources& resources);
engine::Mesh* unitDisc(engine::Resources& resources);
engine::Mesh* unitQuad(engine::Resources& resources);

}  // namespace assets
