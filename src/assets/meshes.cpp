/*
 * Generates the triangle meshes of the basic shapes, joins shapes into larger models and makes
 * colliders to match. Each generator lays out vertices with their outward normals, lists triangles
 * in whatever order is handy, and finishes with a pass that sets the winding from those normals.
 * Merging copies such a finished mesh through a matrix, renumbering its indices to follow what the
 * target already holds. `Solid` sends each shape through that merge and records a collider from
 * the same pose and measures, so the two lists must grow together. Unit shapes and finished solids
 * reach the renderer through the resource cache, keyed by name.
 */
#include "assets/meshes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "assets/cache.h"

namespace assets {

using engine::Mesh;
using engine::Vec2;
using engine::Vec3;
using engine::Vertex;

namespace {
constexpr float kPi = 3.14159265358979f;

// A face of columns x rows cells; right and up are half its width and height.
void addQuadFace(Mesh& m, Vec3 center, Vec3 right, Vec3 up, Vec3 normal, Vec2 uvSize, int columns = 1, int rows = 1) {
    // Indices count from here, so several faces can share one mesh while keeping their own
    // vertices, and with them hard edges.
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i) {
            float s = static_cast<float>(i) / static_cast<float>(columns);
            float t = static_cast<float>(j) / static_cast<float>(rows);
            m.vertices.push_back({center + right * (2 * s - 1) + up * (2 * t - 1), normal, uvSize * Vec2(s, t)});
        }
    auto row = static_cast<std::uint32_t>(columns + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(rows); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(columns); ++i) {
            // `a` is the cell's lower left corner and `b` the one above it. With 2 columns and 1
            // row a row holds 3 vertices, so the second cell has a = base + 1, b = base + 4 and
            // the triangles 1, 2, 5 and 1, 5, 4 past base.
            std::uint32_t a = base + j * row + i, b = a + row;
            m.indices.insert(m.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
}

int cellsAlong(float length, float cell) {
    // The small allowance absorbs rounding: a ratio of 3.0000002 gives 3 cells, not 4, while 2.5
    // still rounds up to 3. A cell of zero or less means no cutting.
    return cell > 0 ? std::max(1, static_cast<int>(std::ceil(length / cell - 1e-3f))) : 1;
}

// Seen from the front on screen (x right, y up, z away) a front triangle turns counter-clockwise, which
// in the frame's own arithmetic puts its cross product against the normal. Fixing every triangle here
// keeps each generator free of winding bookkeeping.
void orient(Mesh& m) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vertex& a = m.vertices[m.indices[i]];
        const Vertex& b = m.vertices[m.indices[i + 1]];
        const Vertex& c = m.vertices[m.indices[i + 2]];
        // On curved shapes the three normals differ, so their sum stands for the triangle's
        // outward side; only its sign against the cross product matters.
        Vec3 n = a.normal + b.normal + c.normal;
        // On a box's front face the edges +x and +x+y give a cross product along +z against the
        // normal -z: negative, so the order stays. A triangle without area gives zero and is left
        // alone.
        if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), n) > 0)
            std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
}

// A fan around a centre vertex, lying across y for a cylinder's ends. It adds its own rim vertices
// because the side's point outward, not along y. The rim's first point is repeated at the end, so
// the last triangle needs no wrap-around.
void addDisc(Mesh& m, float radius, int segments, float y, Vec3 normal) {
    auto center = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        float s = std::sin(a), c = std::cos(a);
        m.vertices.push_back({{radius * c, y, radius * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s}});
    }
    for (int i = 0; i < segments; ++i)
        m.indices.insert(m.indices.end(), {center, center + 1 + static_cast<std::uint32_t>(i),
                                           center + 2 + static_cast<std::uint32_t>(i)});
}
}  // namespace

Mesh box(const std::string& name, Vec3 size, float uvPerUnit, Vec3 cell) {
    Mesh m;
    m.name = name;
    Vec3 h = size * 0.5f;
    // A wall 8 x 3 at 0.5 per unit gets (4, 1.5): the picture repeats four times along it and one
    // and a half times up.
    auto uv = [&](float w, float hgt) { return uvPerUnit > 0 ? Vec2(w * uvPerUnit, hgt * uvPerUnit) : Vec2(1, 1); };
    const int nx = cellsAlong(size.x, cell.x), ny = cellsAlong(size.y, cell.y), nz = cellsAlong(size.z, cell.z);
    // Each face: its right and up as seen from outside.
    addQuadFace(m, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, -1}, uv(size.x, size.y), nx, ny);
    addQuadFace(m, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1}, uv(size.x, size.y), nx, ny);
    // The side faces run along z, so their picture size and cell count come from size.z, not
    // size.x.
    addQuadFace(m, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {1, 0, 0}, uv(size.z, size.y), nz, ny);
    addQuadFace(m, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, {-1, 0, 0}, uv(size.z, size.y), nz, ny);
    addQuadFace(m, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {0, 1, 0}, uv(size.x, size.z), nx, nz);
    addQuadFace(m, {0, -h.y, 0}, {-h.x, 0, 0}, {0, 0, h.z}, {0, -1, 0}, uv(size.x, size.z), nx, nz);
    orient(m);
    return m;
}

Mesh cylinder(const std::string& name, float radius, float height, int segments, bool caps, int rings) {
    Mesh m;
    m.name = name;
    segments = std::max(3, segments);
    rings = std::max(1, rings);
    float h = height * 0.5f;
    // Vertices are stored column by column, bottom to top, so the next point around the side is
    // `column` indices further on.
    const auto column = static_cast<std::uint32_t>(rings + 1);
    // One column more than there are segments: the first and last share a position but carry u = 0
    // and u = 1, so the picture closes without running backwards across the last segment.
    for (int i = 0; i <= segments; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(segments);
        float a = 2 * kPi * u;
        Vec3 n{std::cos(a), 0, std::sin(a)};
        for (int r = 0; r <= rings; ++r) {
            float v = static_cast<float>(r) / static_cast<float>(rings);
            m.vertices.push_back({{radius * n.x, -h + height * v, radius * n.z}, n, {u, v}});
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i)
        for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
            std::uint32_t a = i * column + r, b = a + column;
            m.indices.insert(m.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    if (caps) {
        addDisc(m, radius, segments, h, {0, 1, 0});
        addDisc(m, radius, segments, -h, {0, -1, 0});
    }
    orient(m);
    return m;
}

Mesh sphere(const std::string& name, float radius, int rings, int segments) {
    Mesh m;
    m.name = name;
    // With a single ring both pole tests below would drop every triangle, so two is the least that
    // gives a body.
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / static_cast<float>(rings);
        float polar = kPi * (1.0f - v);  // from the bottom pole up
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float a = 2 * kPi * u;
            Vec3 n{std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
            m.vertices.push_back({n * radius, n, {u, v}});
        }
    }
    auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            std::uint32_t a = r * row + s, b = a + row;
            // All vertices of the bottom row meet at the pole, so this triangle would have no area
            // there; the next test drops its counterpart at the top. With 12 rings and 24 segments
            // that leaves 528 triangles out of 576.
            if (r > 0) m.indices.insert(m.indices.end(), {a, a + 1, b + 1});
            if (r + 1 < static_cast<std::uint32_t>(rings)) m.indices.insert(m.indices.end(), {a, b + 1, b});
        }
    orient(m);
    return m;
}

Mesh disc(const std::string& name, float radius, int segments) {
    Mesh m;
    m.name = name;
    segments = std::max(3, segments);
    m.vertices.push_back({{0, 0, 0}, {0, 0, -1}, {0.5f, 0.5f}});
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        float c = std::cos(a), s = std::sin(a);
        m.vertices.push_back({{radius * c, radius * s, 0}, {0, 0, -1}, {0.5f + 0.5f * c, 0.5f + 0.5f * s}});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i)
        m.indices.insert(m.indices.end(), {0u, i + 1, i + 2});
    orient(m);
    return m;
}

Mesh quad(const std::string& name, float width, float height) {
    Mesh m;
    m.name = name;
    addQuadFace(m, {0, 0, 0}, {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, {0, 0, -1}, {1, 1});
    orient(m);
    return m;
}

engine::Mat4 place(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    // The scale acts first, along the shape's own axes, then the turn, then the move; in another
    // order a turned part would be skewed or shifted off its place.
    return glm::translate(engine::Mat4(1.0f), position) * glm::mat4_cast(engine::euler(eulerDegrees)) *
           glm::scale(engine::Mat4(1.0f), scale);
}

// `part` must be a different mesh from `into`, since one is read while the other grows. The part's
// name is not carried over.
void append(Mesh& into, const Mesh& part, const engine::Mat4& transform) {
    auto base = static_cast<std::uint32_t>(into.vertices.size());
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling, which
    // ellipsoids depend on. It needs a matrix that can be inverted, so no scale may be zero.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const Vertex& v : part.vertices)
        into.vertices.push_back(
            {Vec3(transform * glm::vec4(v.position, 1.0f)), glm::normalize(normalMatrix * v.normal), v.uv});
    for (std::uint32_t i : part.indices) into.indices.push_back(base + i);
    if (glm::determinant(glm::mat3(transform)) < 0) {  // a mirror turns the winding over
        // Only the indices just added are turned over; the earlier ones already have their
        // winding.
        for (size_t i = into.indices.size() - part.indices.size(); i + 2 < into.indices.size(); i += 3)
            std::swap(into.indices[i + 1], into.indices[i + 2]);
    }
}

engine::Mesh* unitBox(engine::Resources& r) {
    // The unit sizes are the default arguments of the declarations, so changing a default there
    // changes the shared shape as well.
    return cachedMesh(r, "box", [] { return box("box"); });
}
engine::Mesh* unitCylinder(engine::Resources& r) {
    return cachedMesh(r, "cylinder", [] { return cylinder("cylinder"); });
}
engine::Mesh* unitSphere(engine::Resources& r) {
    return cachedMesh(r, "sphere", [] { return sphere("sphere"); });
}
engine::Mesh* unitDisc(engine::Resources& r) {
    return cachedMesh(r, "disc", [] { return disc("disc"); });
}
engine::Mesh* unitQuad(engine::Resources& r) {
    return cachedMesh(r, "quad", [] { return quad("quad"); });
}

namespace {
// Takes its rotation from the same Euler rule as `place`, so a collider and a mesh given equal
// angles line up. The measures are left to the callers, which set only those their shape uses.
engine::Collider colliderOf(engine::ColliderShape shape, Vec3 center, Vec3 eulerDegrees) {
    engine::Collider c;
    c.shape = shape;
    c.center = center;
    c.rotation = engine::euler(eulerDegrees);
    return c;
}
}  // namespace

engine::Collider boxCollider(Vec3 center, Vec3 size, Vec3 eulerDegrees) {
    engine::Collider c = colliderOf(engine::ColliderShape::Box, center, eulerDegrees);
    c.size = size;
    return c;
}

engine::Collider cylinderCollider(Vec3 center, float radius, float height, Vec3 eulerDegrees) {
    engine::Collider c = colliderOf(engine::ColliderShape::Cylinder, center, eulerDegrees);
    c.radius = radius;
    c.height = height;
    return c;
}

engine::Collider ellipsoidCollider(Vec3 center, Vec3 diameters) {
    engine::Collider c = colliderOf(engine::ColliderShape::Ellipsoid, center, {0, 0, 0});
    // An ellipsoid keeps its full diameters, not its radii, in the size field.
    c.size = diameters;
    return c;
}

Solid& Solid::box(Vec3 center, Vec3 size, Vec3 eulerDegrees) {
    // The qualified name is needed because inside `Solid` a plain `box` means this method.
    append(mesh, assets::box("part", size), place(center, eulerDegrees));
    colliders.push_back(boxCollider(center, size, eulerDegrees));
    return *this;
}

Solid& Solid::cylinder(Vec3 center, float radius, float height, Vec3 eulerDegrees, int segments) {
    // `segments` affects only the drawn mesh; the collider is given just the radius and height.
    append(mesh, assets::cylinder("part", radius, height, segments), place(center, eulerDegrees));
    colliders.push_back(cylinderCollider(center, radius, height, eulerDegrees));
    return *this;
}

Solid& Solid::ellipsoid(Vec3 center, Vec3 diameters, int rings, int segments) {
    // A sphere of radius 0.5 is one unit across, so the diameters serve directly as the scale: {2,
    // 1, 1} gives a body 2 wide and 1 high.
    append(mesh, sphere("part", 0.5f, rings, segments), place(center, {0, 0, 0}, diameters));
    colliders.push_back(ellipsoidCollider(center, diameters));
    return *this;
}

SolidModel cachedSolid(engine::Resources& r, const std::string& name, const std::function<Solid()>& make) {
    // Runs on every call, even when the mesh is cached, because the colliders are handed out
    // afresh each time. A name should therefore always go with the same geometry, or the colliders
    // would no longer fit the cached mesh.
    Solid s = make();
    s.mesh.name = name;
    // The lambda returns a copy of the mesh, and only the colliders are moved out of the solid.
    return {cachedMesh(r, name, [&] { return s.mesh; }), std::move(s.colliders)};
}

}  // namespace assets
