/*
 * Paints the range's tiling surface pictures and builds its meshes: plain boxes, shell boxes
 * stripped to the faces seen from inside, the log pile and the lane line. The functions taking
 * Resources go through the cache helpers; insideFaces is a plain mesh filter that shellMesh runs
 * on a fresh box. Large faces are cut into cells because light is computed per vertex.
 */
#include "assets/room.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/cache.h"
#include "assets/meshes.h"
#include "assets/textures.h"

namespace assets {

using engine::Color;
using engine::Vec3;

namespace {

// A square of concrete with a joint along its bottom and its left edge: tiled, a grid of slabs or panels.
engine::Texture jointedConcrete(const std::string& name, int side, Color base, std::uint32_t seed, float joint,
                                Color jointColor) {
    engine::Texture t = concreteTexture(name, side, side, base, seed);
    const float length = static_cast<float>(side);
    // Two edges are enough: when the picture repeats, the neighbouring tiles supply the joints on
    // the other two.
    fillRect(t, 0, 0, length, joint, jointColor);
    fillRect(t, 0, 0, joint, length, jointColor);
    return t;
}

}  // namespace

engine::Texture* floorTexture(engine::Resources& r) {
    return cachedTexture(r, "polBeton", [] {
        // Saw cuts between the slabs.
        return jointedConcrete("polBeton", 256, {0.50f, 0.49f, 0.46f, 1}, 21, 2, {0.22f, 0.22f, 0.21f, 0.8f});
    });
}

engine::Texture* blockWallTexture(engine::Resources& r) {
    return cachedTexture(r, "stenaBloki", [] {
        engine::Texture t = concreteTexture("stenaBloki", 256, 256, {0.66f, 0.64f, 0.58f, 1}, 33);
        const Color mortar{0.42f, 0.41f, 0.38f, 1};
        // Six courses of 42.7 pixels, three blocks of 85.3 in each. Odd courses shift by half a
        // block, and their even number keeps the bond unbroken where the picture repeats upward.
        for (int row = 0; row < 6; ++row) {
            float y = static_cast<float>(row) * 256.0f / 6.0f;
            fillRect(t, 0, y, 256, 3, mortar);
            float shift = row % 2 ? 256.0f / 6.0f : 0.0f;
            for (int col = 0; col < 4; ++col)
                fillRect(t, shift + static_cast<float>(col) * 256.0f / 3.0f, y, 3, 256.0f / 6.0f, mortar);
        }
        return t;
    });
}

engine::Texture* backWallTexture(engine::Resources& r) {
    return cachedTexture(r, "stenaZadnyaya", [] {
        engine::Texture t = concreteTexture("stenaZadnyaya", 128, 128, {0.13f, 0.125f, 0.12f, 1}, 45);
        modulateNoise(t, 0.08f, 16, 2, 46);  // rubber facing, a little uneven
        return t;
    });
}

engine::Texture* plankTexture(engine::Resources& r) {
    return cachedTexture(r, "doski", [] {
        engine::Texture t = woodTexture("doski", 256, 256, {0.62f, 0.45f, 0.28f, 1}, {0.36f, 0.23f, 0.12f, 1}, 7);
        for (int i = 0; i < 8; ++i) {
            float y = static_cast<float>(i) * 32.0f;
            fillRect(t, 0, y, 256, 2, {0.12f, 0.07f, 0.04f, 0.9f});
            // A thin light line beside the dark gap reads as the plank's lit edge.
            fillRect(t, 0, y + 2, 256, 1, {1, 0.9f, 0.75f, 0.15f});
        }
        return t;
    });
}

engine::Texture* logTexture(engine::Resources& r) {
    return cachedTexture(r, "brevno", [] {
        // Along the log: the grain has to run with the cylinder's height, which is the picture's v.
        return rotated(woodTexture("brevno", 256, 128, {0.55f, 0.40f, 0.24f, 1}, {0.30f, 0.19f, 0.10f, 1}, 13));
    });
}

engine::Texture* ceilingTexture(engine::Resources& r) {
    return cachedTexture(r, "potolok", [] {
        return jointedConcrete("potolok", 128, {0.72f, 0.72f, 0.70f, 1}, 51, 3, {0.35f, 0.35f, 0.36f, 1});
    });
}

engine::Mesh* surfaceMesh(engine::Resources& r, const std::string& name, Vec3 size, float uvPerUnit, Vec3 cell) {
    // The cache is told only the name, so surfaces differing in size, repeat or cell need names of
    // their own.
    return cachedMesh(r, name, [&] { return box(name, size, uvPerUnit, cell); });
}

engine::Mesh* shellMesh(engine::Resources& r, const std::string& name, Vec3 center, Vec3 size, float uvPerUnit,
                        Vec3 cell, Vec3 inside) {
    return cachedMesh(r, name, [&] { return insideFaces(box(name, size, uvPerUnit, cell), center, inside); });
}

// Keeps a triangle when its normal points toward `inside`. With a floor box 0.2 thick centred at y
// = -0.1 and `inside` at y = 1.5, the top gives (0 - 1.5) * 1 = -1.5 and stays, the underside
// (-0.2 - 1.5) * -1 = 1.7 and goes. Vertices stay in the box's own frame, so the result still has
// to be placed at boxCenter.
engine::Mesh insideFaces(const engine::Mesh& box, Vec3 boxCenter, Vec3 inside) {
    engine::Mesh m;
    m.name = box.name;
    // Old vertex number to new one; UINT32_MAX marks a vertex not copied yet.
    std::vector<std::uint32_t> index(box.vertices.size(), UINT32_MAX);
    for (size_t i = 0; i + 2 < box.indices.size(); i += 3) {
        const engine::Vertex& first = box.vertices[box.indices[i]];
        // One corner is enough, since the triangle is flat. Faces seen exactly edge-on give 0 and
        // are dropped as well.
        if (glm::dot(boxCenter + first.position - inside, first.normal) >= 0) continue;
        for (size_t k = i; k < i + 3; ++k) {
            // A reference, so the number assigned below is remembered and triangles sharing a
            // vertex go on sharing it.
            std::uint32_t& to = index[box.indices[k]];
            if (to == UINT32_MAX) {
                to = static_cast<std::uint32_t>(m.vertices.size());
                m.vertices.push_back(box.vertices[box.indices[k]]);
            }
            m.indices.push_back(to);
        }
    }
    return m;
}

engine::Mesh* logPileMesh(engine::Resources& r, const std::string& name, float length, int logs, float radius) {
    return cachedMesh(r, name, [&] {
        engine::Mesh m;
        m.name = name;
        // Lit from afar, like the floor.
        engine::Mesh log =
            cylinder("log", radius, length, 14, true, static_cast<int>(std::ceil(length / kRoomFloorCell.x)));
        for (int i = 0; i < logs; ++i) {
            // Rising 1.9 radii and swinging 0.6 sideways puts neighbouring axes about 1.99 radii
            // apart, so the logs just touch. The first rests on y = 0.
            float y = radius + static_cast<float>(i) * radius * 1.9f;
            float z = (i % 2 ? -0.3f : 0.3f) * radius;      // not quite a wall: each log sits where it rolled
            float spin = static_cast<float>(i * 37 % 180);  // turned about its own axis, so the grain differs
            // The right-hand transform applies first: the log spins about its own y axis, then is
            // laid along x. The other way round, the spin would swing it out of the pile.
            append(m, log, place({0, y, z}, {0, 0, 90}) * place({0, 0, 0}, {0, spin, 0}));
        }
        return m;
    });
}

engine::Mesh* laneLineMesh(engine::Resources& r, float length) {
    // Cut into the floor's cells, so the line takes its light at the same spacing as the floor
    // under it.
    return cachedMesh(r, "liniya", [&] { return box("liniya", {0.05f, 0.004f, length}, 0, kRoomFloorCell); });
}

}  // namespace assets
