// What the renderer leaves undrawn, decided without a GPU: boxes outside the view or behind an occluder.
#include "engine/sdl/culling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

using engine::Mat4;
using engine::Vec3;
using engine::sdl::Frustum;
using engine::sdl::OccludingFace;
using engine::sdl::Viewpoint;
using engine::sdl::WorldBox;

namespace {

// Checks the boxes and faces the renderer uses to decide what to skip, using plain matrices and
// points. A model matrix and a mesh's centre and half-size make a world box, which is tested
// against a light's range, the view's planes or an occluder's faces. The occlusion tests share one
// wall: its faces toward the eye are gathered first, then a box is tested against each of them.
void expectNear(Vec3 got, Vec3 want, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << what << ", axis " << i;
}

// The scale acts first, along the model's own axes, then the turn about y, then the move. A scale
// of {4, 2, 0.25} turned by 90 degrees therefore ends up 0.25 across x and 4 along z.
Mat4 placed(Vec3 at, float yawDegrees, Vec3 scale) {
    return glm::scale(glm::rotate(glm::translate(Mat4(1.0f), at), glm::radians(yawDegrees), Vec3(0, 1, 0)), scale);
}

// A wall 4 wide, 2 high and 0.25 thick standing across the view at z 5: its faces at z 4.875 and 5.125.
const Mat4 kWall = placed({0, 0, 5}, 0, {4, 2, 0.25f});
// The mesh is a unit cube about its origin, so half-sizes of 0.5 become 2, 1 and 0.125 in the
// world.
const WorldBox kWallBox(kWall, Vec3(0), Vec3(0.5f));

bool hiddenByWall(const Viewpoint& view, Vec3 at, Vec3 extent) {
    std::vector<OccludingFace> faces;
    engine::sdl::addFacesTowardEye(kWall, kWallBox, view.eye, faces);
    const WorldBox box(Mat4(1.0f), at, extent);
    // One face must hide the whole box by itself; parts hidden by different faces are not added
    // together. With no faces the answer is false, so the box counts as visible.
    return std::any_of(faces.begin(), faces.end(), [&](const OccludingFace& f) { return view.hiddenBehind(f, box); });
}

}  // namespace

TEST(Culling, AWorldBoxHoldsItsMeshTurnedAndScaled) {
    const float r = std::sqrt(0.5f);
    // The mesh box is centred at (1, 1, 1) with half-sizes 1, 2 and 3. An eighth turn mixes x and
    // z: the half-size on each becomes (1 + 3) * r, and the centre moves to x 2r, z 0. Mirroring
    // flips the centre but must leave the half-sizes positive.
    struct Case {
        const char* what;
        Mat4 model;
        Vec3 center, extent;
    } cases[] = {
        {"moved and scaled", placed({1, 2, 3}, 0, {2, 3, 4}), {3, 5, 7}, {2, 6, 12}},
        {"a quarter turn swaps across and along", placed({0, 0, 0}, 90, {1, 1, 1}), {1, 1, -1}, {3, 2, 1}},
        {"an eighth turn", placed({0, 0, 0}, 45, {1, 1, 1}), {2 * r, 1, 0}, {4 * r, 2, 4 * r}},
        {"mirrored through its origin", placed({0, 0, 0}, 0, {-1, -1, -1}), {-1, -1, -1}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        const WorldBox b(c.model, {1, 1, 1}, {1, 2, 3});
        expectNear(b.center, c.center, c.what);
        expectNear(b.extent, c.extent, c.what);
    }

    // How far a light reaches is measured to the nearest point of the box, edges and corners included.
    const WorldBox unit(Mat4(1.0f), Vec3(0), Vec3(1));
    EXPECT_TRUE(unit.reaches({0.5f, 0, 0}, 0.01f)) << "from inside";
    EXPECT_TRUE(unit.reaches({3, 0, 0}, 2.01f));
    // The gap from x 3 to the box's side at x 1 is exactly 2, and a range that merely touches does
    // not count as reaching.
    EXPECT_FALSE(unit.reaches({3, 0, 0}, 2)) << "a light's range ends short of it";
    // The gap is 1 on two axes, about 1.414 in all, which the ranges 1.42 and 1.41 bracket. With a
    // gap of 1 on three axes it is about 1.732, beyond 1.7.
    EXPECT_TRUE(unit.reaches({2, 2, 0}, 1.42f)) << "past an edge";
    EXPECT_FALSE(unit.reaches({2, 2, 0}, 1.41f)) << "past an edge";
    EXPECT_FALSE(unit.reaches({2, 2, 2}, 1.7f)) << "past a corner";
}

TEST(Culling, TheViewSeesWhatIsNotWhollyOutsideOneOfItsPlanes) {
    // Looking down -z, a quarter turn wide and high, from 1 to 10 ahead.
    const Frustum view(glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 10.0f));
    // With a quarter-turn view the half-width equals the depth. A box centred at x 5.3 and depth 5
    // begins at 4.8 and reaches in; one at x 7 begins at 6.5, outside even at its far depth of
    // 5.5.
    struct Case {
        const char* what;
        Vec3 at, extent;
        bool seen;
    } cases[] = {
        {"ahead", {0, 0, -5}, {0.5f, 0.5f, 0.5f}, true},
        {"behind the eye", {0, 0, 5}, {0.5f, 0.5f, 0.5f}, false},
        {"around the eye", {0, 0, 0}, {2, 2, 2}, true},
        {"between the eye and the near plane", {0, 0, -0.5f}, {0.4f, 0.4f, 0.4f}, false},
        {"across the near plane", {0, 0, -0.9f}, {0.5f, 0.5f, 0.5f}, true},
        {"across the far plane", {0, 0, -10.2f}, {0.5f, 0.5f, 0.5f}, true},
        {"beyond the far plane", {0, 0, -11}, {0.5f, 0.5f, 0.5f}, false},
        {"beyond the right edge", {7, 0, -5}, {0.5f, 0.5f, 0.5f}, false},
        {"reaching in over the right edge", {5.3f, 0, -5}, {0.5f, 0.5f, 0.5f}, true},
        {"above", {0, 7, -5}, {0.5f, 0.5f, 0.5f}, false},
        {"below", {0, -7, -5}, {0.5f, 0.5f, 0.5f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(view.sees(WorldBox(Mat4(1.0f), c.at, c.extent)), c.seen) << c.what;
}

TEST(Culling, AnOccludingBoxSquareToTheAxesOffersTheFacesTowardTheEye) {
    // From (5, 3, 0) the wall's sides at x 2, y 1 and z 4.875 all face the eye. A box turned by 30
    // degrees offers none: a face is stored as a rectangle square to the axes, which cannot
    // describe a slanted side.
    struct Case {
        const char* what;
        Mat4 model;
        Vec3 eye;
        size_t faces;
    } cases[] = {
        {"ahead", kWall, {0, 0, 0}, 1},
        {"aside, above and ahead", kWall, {5, 3, 0}, 3},
        {"the eye inside", kWall, {0, 0, 5}, 0},
        {"turned a quarter", placed({0, 0, 5}, 90, {4, 2, 0.25f}), {5, 3, 0}, 3},
        {"mirrored", placed({0, 0, 5}, 0, {-4, 2, 0.25f}), {0, 0, 0}, 1},
        {"turned aslant", placed({0, 0, 5}, 30, {4, 2, 0.25f}), {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        std::vector<OccludingFace> faces;
        engine::sdl::addFacesTowardEye(c.model, WorldBox(c.model, Vec3(0), Vec3(0.5f)), c.eye, faces);
        EXPECT_EQ(faces.size(), c.faces) << c.what;
    }

    std::vector<OccludingFace> faces;
    engine::sdl::addFacesTowardEye(kWall, kWallBox, {0, 0, 10}, faces);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].axis, 2);
    EXPECT_NEAR(faces[0].at, 5.125f, 1e-5f) << "the side the eye looks at";
    // The two corners share the face's own coordinate, so the rectangle is flat along its axis.
    expectNear(faces[0].lo, {-2, -1, 5.125f}, "the face's low corner");
    expectNear(faces[0].hi, {2, 1, 5.125f}, "the face's high corner");
}

TEST(Culling, OnlyABoxSeenWhollyThroughTheDrawnPartOfAFaceIsHidden) {
    const Vec3 ahead{0, 0, 1}, cube{0.2f, 0.2f, 0.2f};
    // Seen from the origin, a point at z 7.8 crosses the wall's front face at 4.875 / 7.8 = 0.625
    // of its offset. The cube raised to y 1.5 has its top at 1.7, which crosses at 1.0625, above
    // the wall's edge at 1. The box with half-width 4 crosses at 2.5, past the edge at 2. A face
    // outside the near and far range is not drawn, so it can hide nothing.
    struct Case {
        const char* what;
        Viewpoint view;
        Vec3 at, extent;
        bool hidden;
    } cases[] = {
        {"behind the wall", {{0, 0, 0}, ahead, 0.3f, 100}, {0, 0, 8}, cube, true},
        {"behind it, seen at a slant", {{3, 0, 0}, ahead, 0.3f, 100}, {0, 0, 8}, cube, true},
        {"behind its end", {{3, 0, 5}, {-1, 0, 0}, 0.3f, 100}, {-3, 0, 5}, cube, true},
        {"behind it, from the far side", {{0, 0, 10}, -ahead, 0.3f, 100}, {0, 0, 2}, cube, true},
        {"peeking over its top", {{0, 0, 0}, ahead, 0.3f, 100}, {0, 1.5f, 8}, cube, false},
        {"wider than it", {{0, 0, 0}, ahead, 0.3f, 100}, {0, 0, 8}, {4, 0.2f, 0.2f}, false},
        // Drawn later at the same depth, its face would show over the wall's.
        {"touching its face from behind", {{0, 0, 0}, ahead, 0.3f, 100}, {0, 0, 5.125f}, {0.25f, 0.25f, 0.25f}, false},
        {"through it", {{0, 0, 0}, ahead, 0.3f, 100}, {0, 0, 5}, cube, false},
        {"in front of it", {{0, 0, 0}, ahead, 0.3f, 100}, {0, 0, 3}, cube, false},
        {"with the wall beyond the far plane", {{0, 0, 0}, ahead, 0.3f, 4.8f}, {0, 0, 8}, cube, false},
        {"with the wall nearer than the near plane", {{0, 0, 0}, ahead, 5, 100}, {0, 0, 8}, cube, false},
        {"with the wall beside the eye's look", {{0, 0, 0}, {1, 0, 0}, 0.3f, 100}, {0, 0, 8}, cube, false},
    };
    for (const Case& c : cases) EXPECT_EQ(hiddenByWall(c.view, c.at, c.extent), c.hidden) << c.what;
}
