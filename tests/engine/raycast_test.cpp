#include <gtest/gtest.h>

#include <cmath>

#include "support/engine_run.h"

using engine::Collider;
using engine::ColliderShape;
using engine::GameObject;
using engine::Vec3;
using testing_support::EngineRun;

namespace {
engine::GameObject& body(EngineRun& run, const char* name, Vec3 at, ColliderShape shape) {
    auto& o = run.scene().create(name);
    o.localPosition = at;
    Collider c;
    c.shape = shape;
    o.addCollider(c);
    return o;
}
}  // namespace

TEST(Raycast, NearestOfSeveralShapesIsHit) {
    EngineRun run;
    body(run, "far", {0, 0, 10}, ColliderShape::Box);
    auto& nearSphere = body(run, "near", {0, 0, 5}, ColliderShape::Sphere);
    body(run, "aside", {3, 0, 2}, ColliderShape::Cylinder);
    engine::RayHit hit;
    ASSERT_TRUE(engine::raycast({0, 0, 0}, {0, 0, 1}, 35, hit));
    EXPECT_EQ(hit.object, &nearSphere);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
}

TEST(Raycast, InactiveIgnoredAndOutOfReachAreNotHit) {
    EngineRun run;
    auto& inactive = body(run, "inactive", {0, 0, 2}, ColliderShape::Box);
    inactive.setActive(false);
    auto& ignored = body(run, "ignored", {0, 0, 3}, ColliderShape::Sphere);
    ignored.colliders[0].ignoreRays = true;
    auto& wall = body(run, "wall", {0, 0, 20}, ColliderShape::Box);
    engine::RayHit hit;
    ASSERT_TRUE(engine::raycast({0, 0, 0}, {0, 0, 1}, 35, hit));
    EXPECT_EQ(hit.object, &wall);
    EXPECT_FALSE(engine::raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
}

TEST(Raycast, ScaledAndTurnedColliders) {
    EngineRun run;
    auto& plate = body(run, "plate", {0, 1, 10}, ColliderShape::Box);
    plate.localScale = {4, 0.1f, 4};        // a thin slab
    plate.setLocalEulerAngles({90, 0, 0});  // stood up facing the shooter
    engine::RayHit hit;
    ASSERT_TRUE(engine::raycast({1.5f, 1, 0}, {0, 0, 1}, 35, hit));
    EXPECT_EQ(hit.object, &plate);
    EXPECT_NEAR(hit.point.z, 9.95f, 1e-3f);
    EXPECT_FALSE(engine::raycast({2.5f, 1, 0}, {0, 0, 1}, 35, hit));

    auto& can = body(run, "can", {0, 0, 5}, ColliderShape::Cylinder);
    can.colliders[0].radius = 0.1f;
    can.colliders[0].height = 0.3f;
    plate.setActive(false);
    ASSERT_TRUE(engine::raycast({0.05f, 0.1f, 0}, {0, 0, 1}, 35, hit));
    EXPECT_EQ(hit.object, &can);
    EXPECT_FALSE(engine::raycast({0.05f, 0.2f, 0}, {0, 0, 1}, 35, hit));
    // From above, through the top cap.
    ASSERT_TRUE(engine::raycast({0, 3, 5}, {0, -1, 0}, 35, hit));
    EXPECT_NEAR(hit.point.y, 0.15f, 1e-4f);
}

// Every shape of an object hits as that object, each turned about its own centre; the nearest shape of all
// objects decides.
TEST(Raycast, AnObjectsShapesHitAsThatObject) {
    EngineRun run;
    auto& figure = run.scene().create("figure");
    figure.localPosition = {0, 0, 10};
    Collider torso;
    torso.size = {0.4f, 1.0f, 0.2f};
    figure.addCollider(torso);
    Collider arm;  // a bar 0.6 long, leaning out to +x at 45 degrees from its root at (0.2, 0.3)
    arm.center = Vec3(0.2f, 0.3f, 0) + Vec3(std::sqrt(0.5f), std::sqrt(0.5f), 0) * 0.3f;
    arm.rotation = engine::euler(0, 0, -45);
    arm.size = {0.06f, 0.6f, 0.06f};
    figure.addCollider(arm);
    Collider barrel;  // a cylinder laid along z, reaching toward the shooter
    barrel.shape = ColliderShape::Cylinder;
    barrel.center = {-0.3f, 0.2f, -0.3f};
    barrel.rotation = engine::euler(90, 0, 0);
    barrel.radius = 0.02f;
    barrel.height = 0.4f;
    figure.addCollider(barrel);
    auto& behind = body(run, "behind", {0, 0, 12}, ColliderShape::Box);
    behind.localScale = {4, 4, 0.1f};

    struct Case {
        Vec3 from;
        GameObject* hit;
        float z;  // of the hit point
    };
    const float elbow = 0.2f + 0.4f * std::sqrt(0.5f), elbowY = 0.3f + 0.4f * std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 0, 0}, &figure, 9.9f},            // the torso
        {{elbow, elbowY, 0}, &figure, 9.97f},  // on the turned arm, away from the torso
        {{0.41f, 0.75f, 0}, &behind, 11.95f},  // inside the arm's box were it not turned
        {{-0.3f, 0.2f, 0}, &figure, 9.5f},     // the barrel's end toward the shooter
        {{-0.3f, 0.24f, 0}, &behind, 11.95f},  // just over it
    };
    for (const Case& c : cases) {
        engine::RayHit hit;
        ASSERT_TRUE(engine::raycast(c.from, {0, 0, 1}, 35, hit)) << c.from.x << ", " << c.from.y;
        EXPECT_EQ(hit.object, c.hit) << c.from.x << ", " << c.from.y;
        EXPECT_NEAR(hit.point.z, c.z, 2e-3f) << c.from.x << ", " << c.from.y;
    }
    figure.colliders[1].ignoreRays = true;  // one shape left out, the others still count
    engine::RayHit hit;
    ASSERT_TRUE(engine::raycast({elbow, elbowY, 0}, {0, 0, 1}, 35, hit));
    EXPECT_EQ(hit.object, &behind);
    ASSERT_TRUE(engine::raycast({0, 0, 0}, {0, 0, 1}, 35, hit));
    EXPECT_EQ(hit.object, &figure);
}

// An ellipsoid reaches as far as its diameters along each of its axes, scaled with its object and turned
// with its shape.
TEST(Raycast, AnEllipsoidFollowsItsDiameters) {
    EngineRun run;
    auto& ball = run.scene().create("ball");
    ball.localPosition = {0, 2, 10};
    ball.localScale = Vec3(2);
    Collider c;
    c.shape = ColliderShape::Ellipsoid;
    c.size = {0.3f, 0.5f, 0.2f};
    ball.addCollider(c);
    engine::RayHit hit;
    ASSERT_TRUE(engine::raycast({0, 2, 0}, {0, 0, 1}, 35, hit));
    EXPECT_NEAR(hit.point.z, 9.8f, 1e-4f);                            // half the depth, doubled
    ASSERT_TRUE(engine::raycast({0, 2.49f, 0}, {0, 0, 1}, 35, hit));  // near the top
    EXPECT_FALSE(engine::raycast({0, 2.51f, 0}, {0, 0, 1}, 35, hit));
    EXPECT_FALSE(engine::raycast({0.31f, 2, 0}, {0, 0, 1}, 35, hit));  // beyond its width
    ASSERT_TRUE(engine::raycast({0, 5, 10}, {0, -1, 0}, 35, hit));     // from above
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-4f);
    // Turned a quarter about z, its height lies across.
    ball.colliders[0].rotation = engine::euler(0, 0, 90);
    ASSERT_TRUE(engine::raycast({0.49f, 2, 0}, {0, 0, 1}, 35, hit));
    EXPECT_FALSE(engine::raycast({0, 2.31f, 0}, {0, 0, 1}, 35, hit));
}
