#include "assets/room.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "assets/meshes.h"

using engine::Vec3;

// Of a shell's slab only the face toward the room is drawn: it must be the whole of that face, cells and all,
// with nothing of the other five and no vertex left over.
TEST(RoomShell, KeepsTheWholeFaceTowardTheInsideAndNothingElse) {
    const Vec3 inside{0, 1.9f, 1.4f};
    const struct {
        const char* slab;
        Vec3 center, size, facing;
    } cases[] = {
        {"floor", {0, -0.1f, 1.4f}, {5, 0.2f, 30.76f}, {0, 1, 0}},
        {"right wall", {2.6f, 1.9f, 1.4f}, {0.2f, 3.8f, 30.76f}, {-1, 0, 0}},
        {"back wall", {0, 1.9f, 16.86f}, {5, 3.8f, 0.2f}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        const engine::Mesh box = assets::box(c.slab, c.size, 1, assets::kRoomCell);
        size_t faceTriangles = 0;
        for (size_t i = 0; i < box.indices.size(); i += 3)
            if (box.vertices[box.indices[i]].normal == c.facing) ++faceTriangles;
        ASSERT_GT(faceTriangles, 2u) << c.slab;

        const engine::Mesh shell = assets::insideFaces(box, c.center, inside);
        EXPECT_EQ(shell.name, box.name);
        EXPECT_EQ(shell.indices.size(), 3 * faceTriangles) << c.slab;
        std::set<std::uint32_t> used(shell.indices.begin(), shell.indices.end());
        EXPECT_EQ(used.size(), shell.vertices.size()) << c.slab;
        EXPECT_LT(*used.rbegin(), shell.vertices.size()) << c.slab;
        for (const engine::Vertex& v : shell.vertices) EXPECT_EQ(v.normal, c.facing) << c.slab;
    }
}
