#include "assets/meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

using engine::Mesh;
using engine::Vec3;

namespace {
struct Shape {
    const char* name;
    std::function<Mesh()> make;
    bool closed;
};

const Shape kShapes[] = {
    {"box",
     [] {
         return assets::box("b", {1, 2, 3});
     },
     true},
    {"box in cells",
     [] {
         return assets::box("bc", {3, 0.2f, 1.2f}, 1, {0.5f, 0.5f, 0.5f});
     },
     true},
    {"cylinder", [] { return assets::cylinder("c", 0.5f, 2.0f, 12); }, true},
    {"cylinder in rings", [] { return assets::cylinder("cr", 0.5f, 2.0f, 12, true, 4); }, true},
    {"sphere", [] { return assets::sphere("s", 1.0f, 8, 12); }, true},
    {"disc", [] { return assets::disc("d", 0.5f, 16); }, false},
    {"quad", [] { return assets::quad("q", 2, 1); }, false},
};
}  // namespace

// The renderer culls by screen winding: a front face turns against its normal in the frame's arithmetic.
TEST(Meshes, EveryTriangleFacesAlongItsNormalsAndClosedShapesPointOut) {
    for (const Shape& s : kShapes) {
        Mesh m = s.make();
        ASSERT_FALSE(m.indices.empty()) << s.name;
        ASSERT_EQ(m.indices.size() % 3, 0u) << s.name;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const auto& a = m.vertices.at(m.indices[i]);
            const auto& b = m.vertices.at(m.indices[i + 1]);
            const auto& c = m.vertices.at(m.indices[i + 2]);
            Vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
            EXPECT_LT(glm::dot(cross, a.normal), 0) << s.name << " triangle " << i / 3;
            if (s.closed) {
                EXPECT_GT(glm::dot(a.position, a.normal), 0) << s.name;
            }
        }
    }
}

TEST(Meshes, FlatShapesFaceTheShooter) {
    for (const Mesh& m : {assets::quad("q"), assets::disc("d")})
        for (const auto& v : m.vertices) {
            EXPECT_EQ(v.normal, Vec3(0, 0, -1));
            EXPECT_EQ(v.position.z, 0);
        }
}

TEST(Meshes, BoxSpansItsSizeAndRepeatsItsPicturePerUnit) {
    Mesh m = assets::box("wall", {4, 2, 0.5f}, 0.5f);
    Vec3 lo(1e9f), hi(-1e9f);
    float maxU = 0;
    for (const auto& v : m.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_EQ(lo, Vec3(-2, -1, -0.25f));
    EXPECT_EQ(hi, Vec3(2, 1, 0.25f));
    EXPECT_FLOAT_EQ(maxU, 2.0f);  // 4 units at 0.5 repeats
}

TEST(Meshes, AppendMovesPartsAndKeepsMirroredOnesFacingOut) {
    Mesh model;
    assets::append(model, assets::box("a"), assets::place({2, 0, 0}));
    assets::append(model, assets::box("b"), assets::place({-2, 0, 0}, {0, 0, 0}, {-1, 1, 1}));
    ASSERT_EQ(model.vertices.size(), 48u);
    for (size_t i = 0; i < model.indices.size(); i += 3) {
        const auto& a = model.vertices[model.indices[i]];
        const auto& b = model.vertices[model.indices[i + 1]];
        const auto& c = model.vertices[model.indices[i + 2]];
        EXPECT_LT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0);
        Vec3 center = a.position.x > 0 ? Vec3(2, 0, 0) : Vec3(-2, 0, 0);
        EXPECT_GT(glm::dot(a.position - center, a.normal), 0);
    }
}

TEST(Meshes, UnitShapesAreMadeOncePerRun) {
    engine::Resources r;
    engine::Mesh* box = assets::unitBox(r);
    EXPECT_EQ(assets::unitBox(r), box);
    EXPECT_EQ(r.mesh("box"), box);
    EXPECT_NE(assets::unitSphere(r), box);
    EXPECT_EQ(r.meshes().size(), 2u);
}

// Light is summed per vertex: a face cut into cells has a vertex at least every cell along each side, and
// the cut changes neither the box's size nor how its picture lies on it.
TEST(Meshes, CellsCutEveryFaceWithoutChangingTheBox) {
    const Vec3 size{4, 1, 0.3f};
    Mesh whole = assets::box("whole", size, 0.5f), cut = assets::box("cut", size, 0.5f, {0.4f, 0.4f, 0.4f});
    // Faces 4 x 1 in 10 x 3 cells, 0.3 x 1 in 1 x 3, 4 x 0.3 in 10 x 1: two of each.
    EXPECT_EQ(cut.indices.size(), 6u * 2 * (30 + 3 + 10));
    EXPECT_EQ(cut.vertices.size(), 2u * (11 * 4 + 2 * 4 + 11 * 2));
    auto span = [](const Mesh& m) {
        Vec3 lo(1e9f), hi(-1e9f);
        engine::Vec2 uvHi(0);
        for (const auto& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            uvHi = glm::max(uvHi, v.uv);
        }
        return std::make_tuple(lo, hi, uvHi);
    };
    EXPECT_EQ(span(cut), span(whole));
    // Each axis has its own cell: 2 x 4 cells across x and y, 1 along z.
    EXPECT_EQ(assets::box("axes", size, 0.5f, {2, 0.25f, 0}).indices.size(), 6u * 2 * (2 * 4 + 1 * 4 + 2 * 1));
    // Along the long side no two neighbouring vertices of a face lie farther apart than a cell.
    std::vector<float> xs;
    for (const auto& v : cut.vertices)
        if (v.normal == Vec3(0, 0, -1) && v.position.y == -0.5f) xs.push_back(v.position.x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 11u);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_LE(xs[i] - xs[i - 1], 0.4f + 1e-5f);
}

TEST(Meshes, RingsCutACylinderAlongItsHeight) {
    Mesh m = assets::cylinder("c", 0.5f, 2.0f, 8, false, 4);
    std::vector<float> heights;
    for (const auto& v : m.vertices) heights.push_back(v.position.y);
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    EXPECT_EQ(heights, (std::vector<float>{-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(m.indices.size(), 6u * 8 * 4);
}
