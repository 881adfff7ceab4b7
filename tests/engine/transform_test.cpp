/*
 * Checks the engine's rotations, stepwise movement and scene objects against results worked out by
 * hand or by a second route. The rotation tests pass angles through euler and recover them from
 * the turned forward axis or through eulerAngles. The scene tests build a small hierarchy in their
 * own EngineRun, then read world poses, active flags or path lookups that depend on the parents.
 */
#include <gtest/gtest.h>

#include "engine/math.h"
#include "support/engine_run.h"

using engine::Vec3;
using testing_support::EngineRun;

namespace {
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Rotation, CameraAnglesLookUpAndRight) {
    struct Case {
        float up, right;
    };
    for (Case c : {Case{0, 0}, Case{10, 0}, Case{0, 30}, Case{20, -45}, Case{-15, 90}}) {
        // Up is negated because a positive x angle tips forward down. For {20, -45} f is about
        // (-0.664, 0.342, 0.664), so asin(y) gives 20 and atan2(x, z) gives -45.
        Vec3 f = engine::euler(-c.up, c.right, 0) * Vec3(0, 0, 1);
        float upAngle = glm::degrees(std::asin(f.y));
        float rightAngle = glm::degrees(std::atan2(f.x, f.z));
        EXPECT_NEAR(upAngle, c.up, 1e-3f) << c.up << "," << c.right;
        EXPECT_NEAR(rightAngle, c.right, 1e-3f) << c.up << "," << c.right;
    }
    // z turns first, in the parent's axes: a roll leaves the forward axis alone.
    expectNear(engine::euler(0, 0, 77) * Vec3(0, 0, 1), Vec3(0, 0, 1));
    // Positive x tips forward down; positive y turns it toward +x.
    EXPECT_LT((engine::euler(10, 0, 0) * Vec3(0, 0, 1)).y, 0.0f);
    EXPECT_GT((engine::euler(0, 10, 0) * Vec3(0, 0, 1)).x, 0.0f);
}

TEST(Rotation, EulerAnglesRoundTripInZeroTo360) {
    for (Vec3 a : {Vec3(10, 20, 30), Vec3(-30, -100, 5), Vec3(0, 270, 0), Vec3(45, 0, -90)}) {
        Vec3 back = engine::eulerAngles(engine::euler(a));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Angles are compared by their effect on a vector, since -30 cannot come back as -30 from
        // a range that starts at 0.
        expectNear(engine::euler(back) * Vec3(1, 2, 3), engine::euler(a) * Vec3(1, 2, 3));
    }
}

TEST(Motion, MoveTowardsStopsExactlyOnTarget) {
    EXPECT_EQ(engine::moveTowards(Vec3(0, 0, 0), Vec3(0, 0, 1), 0.4f), Vec3(0, 0, 0.4f));
    // Only 0.2 is left and the step is 0.4, so the result must be the target itself, with no
    // overshoot.
    EXPECT_EQ(engine::moveTowards(Vec3(0, 0, 0.8f), Vec3(0, 0, 1), 0.4f), Vec3(0, 0, 1));
    EXPECT_EQ(engine::moveTowards(-12.0f, -1.0f, 100.0f), -1.0f);
    EXPECT_TRUE(engine::sameVector(Vec3(1, 2, 3), Vec3(1, 2, 3 + 1e-6f)));
    EXPECT_FALSE(engine::sameVector(Vec3(1, 2, 3), Vec3(1, 2, 3.001f)));
}

TEST(SceneObjects, WorldPoseThroughParents) {
    EngineRun run;
    auto& parent = run.scene().create("parent");
    auto& child = run.scene().create("child", &parent);
    parent.localPosition = {1, 2, 3};
    parent.setLocalEulerAngles({0, 90, 0});
    parent.localScale = {2, 2, 2};
    child.localPosition = {0, 0, 1};
    // The parent doubles the child's offset to (0, 0, 2), turns it to (2, 0, 0), then adds (1, 2,
    // 3).
    expectNear(child.position(), Vec3(3, 2, 3));
    expectNear(child.forward(), Vec3(1, 0, 0));
    EXPECT_EQ(child.path(), "parent/child");
    EXPECT_EQ(run.scene().find("parent/child"), &child);

    // Takes a world point: to land on the origin the child needs the local offset (1.5, -1, -0.5)
    // under this parent.
    child.setPosition({0, 0, 0});
    expectNear(child.position(), Vec3(0, 0, 0));
}

TEST(SceneObjects, ReparentingKeepsWorldPose) {
    EngineRun run;
    auto& a = run.scene().create("a");
    auto& b = run.scene().create("b");
    auto& o = run.scene().create("o", &a);
    a.localPosition = {1, 0, 0};
    a.setLocalEulerAngles({0, 45, 0});
    b.localPosition = {0, 5, 2};
    b.setLocalEulerAngles({30, 0, 10});
    b.localScale = {0.5f, 2, 1};
    o.localPosition = {0, 1, 1};
    o.setLocalEulerAngles({5, 6, 7});
    // Taken before the parent changes, because these world values are what both moves must
    // preserve.
    Vec3 pos = o.position(), fwd = o.forward(), scale = o.lossyScale();

    o.setParent(&b);
    expectNear(o.position(), pos);
    expectNear(o.forward(), fwd);
    EXPECT_EQ(o.parent(), &b);
    EXPECT_EQ(a.children().size(), 0u);
    o.setParent(nullptr);
    expectNear(o.position(), pos);
    expectNear(o.forward(), fwd);
    // Without a parent the local scale is the world scale, so it must equal the earlier lossyScale
    // even after the stay under the unevenly scaled b.
    expectNear(o.localScale, scale);
}

TEST(SceneObjects, ActiveStateFollowsParents) {
    EngineRun run;
    auto& p = run.scene().create("p");
    auto& c = run.scene().create("c", &p);
    p.setActive(false);
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    p.setActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
}

TEST(SceneObjects, DuplicateNamesNeedTheirParent) {
    EngineRun run;
    auto& s = run.scene().create("uprDirkaS");
    auto& m = run.scene().create("uprDirkaM");
    auto& h1 = run.scene().create("Dirka1", &s);
    auto& h2 = run.scene().create("Dirka1", &m);
    // A bare name shared by two objects finds neither, rather than whichever was created first.
    EXPECT_EQ(run.scene().find("Dirka1"), nullptr);
    EXPECT_EQ(run.scene().find("uprDirkaS/Dirka1"), &h1);
    EXPECT_EQ(run.scene().find("uprDirkaM/Dirka1"), &h2);
}
