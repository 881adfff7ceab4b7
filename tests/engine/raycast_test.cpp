#include <gtest/gtest.h>

#include "support/game_run.h"

using engine::Collider;
using engine::ColliderShape;
using engine::Vec3;
using testing_support::GameRun;
using testing_support::RunOptions;

namespace {
RunOptions bare() {
    RunOptions o;
    o.buildScene = false;
    return o;
}
engine::GameObject& body(GameRun& run, const char* name, Vec3 at, ColliderShape shape) {
    auto& o = run.scene().create(name);
    o.localPosition = at;
    Collider c;
    c.shape = shape;
    o.addCollider(c);
    return o;
}
}  // namespace

TEST(Raycast, NearestOfSeveralShapesIsHit) {
    GameRun run(bare());
    body(run, "far", {0, 0, 10}, ColliderShape::Box);
    auto& nearSphere = body(run, "near", {0, 0, 5}, ColliderShape::Sphere);
    body(run, "aside", {3, 0, 2}, ColliderShape::Cylinder);
    engine::RayHit hit;
    ASSERT_TRUE(engine::raycast({0, 0, 0}, {0, 0, 1}, 35, hit));
    EXPECT_EQ(hit.object, &nearSphere);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
}

TEST(Raycast, InactiveIgnoredAndOutOfReachAreNotHit) {
    GameRun run(bare());
    auto& inactive = body(run, "inactive", {0, 0, 2}, ColliderShape::Box);
    inactive.setActive(false);
    auto& ignored = body(run, "ignored", {0, 0, 3}, ColliderShape::Sphere);
    ignored.collider->ignoreRays = true;
    auto& wall = body(run, "wall", {0, 0, 20}, ColliderShape::Box);
    engine::RayHit hit;
    ASSERT_TRUE(engine::raycast({0, 0, 0}, {0, 0, 1}, 35, hit));
    EXPECT_EQ(hit.object, &wall);
    EXPECT_FALSE(engine::raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
}

TEST(Raycast, ScaledAndTurnedColliders) {
    GameRun run(bare());
    auto& plate = body(run, "plate", {0, 1, 10}, ColliderShape::Box);
    plate.localScale = {4, 0.1f, 4};  // a thin slab
    plate.setLocalEulerAngles({90, 0, 0});  // stood up facing the shooter
    engine::RayHit hit;
    ASSERT_TRUE(engine::raycast({1.5f, 1, 0}, {0, 0, 1}, 35, hit));
    EXPECT_EQ(hit.object, &plate);
    EXPECT_NEAR(hit.point.z, 9.95f, 1e-3f);
    EXPECT_FALSE(engine::raycast({2.5f, 1, 0}, {0, 0, 1}, 35, hit));

    auto& can = body(run, "can", {0, 0, 5}, ColliderShape::Cylinder);
    can.collider->radius = 0.1f;
    can.collider->height = 0.3f;
    plate.setActive(false);
    ASSERT_TRUE(engine::raycast({0.05f, 0.1f, 0}, {0, 0, 1}, 35, hit));
    EXPECT_EQ(hit.object, &can);
    EXPECT_FALSE(engine::raycast({0.05f, 0.2f, 0}, {0, 0, 1}, 35, hit));
    // From above, through the top cap.
    ASSERT_TRUE(engine::raycast({0, 3, 5}, {0, -1, 0}, 35, hit));
    EXPECT_NEAR(hit.point.y, 0.15f, 1e-4f);
}
