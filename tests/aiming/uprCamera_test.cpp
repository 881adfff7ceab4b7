// The camera: the dolly to the distance's depth, the turn by the aim angles and the aim light.
#include "aiming/uprCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "aiming_run.h"
#include "engine/store.h"
#include "support/program.h"

using testing_support::GameRun;

namespace {

float cameraZ(GameRun& run) { return run.object("uprCamera").position().z; }

}  // namespace

TEST(Camera, DollyLandsExactlyOnEachDistancesDepth) {
    struct Case {
        float dt;
        std::vector<float> toTwentyFive;  // depth after each frame
    };
    for (const Case& c : {Case{0.3f, {-4, -7, -10, -12, -12}}, Case{0.4f, {-5, -9, -12, -12}},
                          Case{1.0f / 3.0f, {-4.333333f, -7.666667f, -11, -12}}}) {
        GameRun run;
        run.frames(1, c.dt);
        ASSERT_FLOAT_EQ(cameraZ(run), -1.0f);
        basicModule::fireDistance = 25;
        for (float z : c.toTwentyFive) {
            run.frames(1, c.dt);
            EXPECT_NEAR(cameraZ(run), z, 1e-4f) << "frame time " << c.dt;
        }
        EXPECT_EQ(uprCamera::cameraPozitionZ, -12.0f);
        basicModule::fireDistance = 15;
        run.frames(10, c.dt);
        EXPECT_EQ(uprCamera::cameraPozitionZ, -1.0f);
        EXPECT_EQ(cameraZ(run), -1.0f);
    }
}

TEST(Camera, ATurnOfTheDistanceMidwayTurnsTheDollyAround) {
    GameRun run;
    basicModule::fireDistance = 25;
    run.frames(5, 0.1f);
    EXPECT_NEAR(cameraZ(run), -6.0f, 1e-4f);
    basicModule::fireDistance = 15;
    run.frames(1, 0.1f);
    EXPECT_NEAR(cameraZ(run), -5.0f, 1e-4f);
}

TEST(Camera, AStoredDistanceOfTwentyFiveMovesTheCameraBehindTheMenuFromTheStart) {
    testing_support::RunOptions o;
    o.storePath = (testing_support::freshDir("camera") / "store.sqlite").string();
    {
        GameRun first(o);
        first.store().setInt("fireDistance", 25);
        first.frames(1);
    }
    GameRun run(o);
    ASSERT_EQ(basicModule::fireDistance, 25);
    run.frames(34, 1.0f / 30.0f);  // 1.1 s and the frame that passes -12
    EXPECT_EQ(cameraZ(run), -12.0f);
    EXPECT_FLOAT_EQ(run.object("uprCamera").position().y, 1.6f) << "only the depth changes";
}

TEST(Camera, AnyOtherDistanceLeavesTheCameraWhereItIs) {
    GameRun run;
    basicModule::fireDistance = 25;
    run.frames(3, 0.1f);
    basicModule::fireDistance = 20;
    run.frames(10, 0.1f);
    EXPECT_NEAR(cameraZ(run), -4.0f, 1e-4f);
}

TEST(Camera, TurnsByTheAimAnglesAndTurnsTheAimLightTheOtherWay) {
    struct Case {
        float pitch, yaw;
        engine::Vec3 light;
    };
    for (const Case& c :
         {Case{0, 0, {75, 45, 0}}, Case{10.5f, 5.25f, {127.5f, 18.75f, 0}}, Case{-10.5f, -5.25f, {22.5f, 71.25f, 0}}}) {
        GameRun run;
        upravlenie::tekUgolX = c.pitch;
        upravlenie::tekUgolY = c.yaw;
        // In the menu the core eases the angles toward zero in the same frames; watch one series frame.
        basicModule::faza_Game = 3;
        run.frames(1);
        engine::GameObject& camera = run.object("uprCamera");
        const engine::Vec3 f = camera.forward();
        EXPECT_NEAR(glm::degrees(std::asin(f.y)), c.pitch, 1e-3f) << "a positive pitch looks up";
        EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), c.yaw, 1e-3f) << "a positive yaw looks right";
        // The same rotation, whichever Euler angles would name it.
        const engine::Quat light = run.object("uprCamera/podsvetka").localRotation;
        EXPECT_NEAR(std::fabs(glm::dot(light, engine::euler(c.light))), 1.0f, 1e-6f);
    }
}

TEST(Camera, AnAbsurdStoredSensitivityNeverTurnsTheViewNonFinite) {
    GameRun run;
    basicModule::fireMetod = 0;
    aiming_test::raisePistol(run);
    basicModule::chuvUpr = 2147483648.0f;  // only an edited store holds one
    auto finite = [](const engine::Quat& q) {
        return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
    };
    // The finger held off the stick's centre: each step overshoots by some 36 million times the gap.
    run.input().touchDown(0, aiming_test::pixels(run, 0.9f, 0.45f));
    run.frames(1, aiming_test::kFrame);
    // Large finite steps are still taken by the rule: up past the goal, then back past it.
    const float goal = upravlenie::celUgolX, k = basicModule::chuvUpr, dt = aiming_test::kFrame;
    const float up = 0.0f + (goal - 0.0f) * k * dt;
    EXPECT_FLOAT_EQ(upravlenie::tekUgolX, up - (up - goal) * k * dt);
    for (int i = 0; i < 30; ++i) {
        run.frames(1, aiming_test::kFrame);
        ASSERT_TRUE(std::isfinite(upravlenie::tekUgolX) && std::isfinite(upravlenie::tekUgolY)) << "frame " << i;
        ASSERT_TRUE(finite(run.object("uprCamera").rotation()));
        ASSERT_TRUE(finite(run.object("uprCamera/podsvetka").rotation()));
    }
}
