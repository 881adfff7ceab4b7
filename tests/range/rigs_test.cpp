// The paper target's drift and the plates' turning, rising and sinking with the chosen exercise.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/textures.h"
#include "core/basicModule.h"
#include "range/uprMishen1.h"
#include "range/uprMishen2.h"
#include "support/game_run.h"

using engine::GameObject;
using engine::Vec3;
using testing_support::GameRun;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

// With the paper target chosen at start-up it stands up from the first frame and only drifts.
TEST(PaperTarget, StartsUpAndDriftsTowardMinusX) {
    GameRun run;
    GameObject& rig = run.object("uprMishen1");
    for (int i = 0; i < 60; ++i) {
        run.frames(1, kFrame);
        EXPECT_EQ(rig.position().y, 1.0f);
    }
    EXPECT_NEAR(rig.position().x, -0.05f, 1e-5f);
    EXPECT_EQ(rig.position().z, 15.0f);
    EXPECT_FLOAT_EQ(uprMishen1::mish10X, rig.position().x);
    EXPECT_FLOAT_EQ(uprMishen1::mish10Y, 1.6f);
    EXPECT_FLOAT_EQ(uprMishen1::mish10Z, 15.0f);
    EXPECT_TRUE(uprMishen1::sost_Object_New);
}

// A step that passes the bound is kept; the drift turns back from wherever it ended.
TEST(PaperTarget, ALongFrameOvershootsAndTheDriftTurnsBack) {
    GameRun run;
    GameObject& rig = run.object("uprMishen1");
    run.frames(1, 20.0f);  // 1.0 toward -x in one step
    EXPECT_FLOAT_EQ(rig.position().x, -1.0f);
    run.frames(1, 2.0f);
    EXPECT_FLOAT_EQ(rig.position().x, -0.9f);
    run.frames(1, 2.0f);  // still turned: -0.9 is not the bound on the way back
    EXPECT_FLOAT_EQ(rig.position().x, -0.8f);
    run.frames(1, 40.0f);
    EXPECT_FLOAT_EQ(rig.position().x, 1.2f);
    run.frames(1, 2.0f);
    EXPECT_FLOAT_EQ(rig.position().x, 1.1f);
}

// Another exercise sinks it in half a second while it goes on drifting; chosen again, it rises where the
// drift has taken it.
TEST(PaperTarget, SinksAndRisesWithTheChosenExercise) {
    GameRun run;
    GameObject& rig = run.object("uprMishen1");
    basicModule::tip_Mishen = 2;
    run.frames(15, kFrame);
    EXPECT_FALSE(uprMishen1::sost_Object_New);
    EXPECT_NEAR(rig.position().y, 0.5f, 1e-4f);
    run.frames(16, kFrame);
    EXPECT_EQ(rig.position().y, 0.0f);
    EXPECT_FLOAT_EQ(uprMishen1::mish10Y, 0.6f);
    run.frames(240, kFrame);
    EXPECT_EQ(rig.position().y, 0.0f);
    const float x = rig.position().x;
    EXPECT_NEAR(x, -0.05f * 271 * kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(uprMishen1::mish10X, x);

    basicModule::tip_Mishen = 1;
    run.frames(1, 0.25f);
    EXPECT_FLOAT_EQ(rig.position().y, 0.5f);
    run.frames(1, 0.3f);
    EXPECT_EQ(rig.position().y, 1.0f);  // snapped onto the up height
    EXPECT_NEAR(rig.position().x, x - 0.05f * 0.55f, 1e-5f);
}

// The plates' rig waits down, turning; chosen, it rises in half a second.
TEST(Plates, RiseWhenChosenAndTurnWithoutPause) {
    GameRun run;
    GameObject& rig = run.object("uprMishen2");
    run.frames(30, kFrame);
    EXPECT_EQ(rig.position().y, 0.0f);
    EXPECT_FALSE(uprMishen2::sost_Object_New);
    basicModule::tip_Mishen = 2;
    run.frames(1, 0.3f);
    EXPECT_FLOAT_EQ(rig.position().y, 0.6f);
    run.frames(1, 0.3f);
    EXPECT_EQ(rig.position().y, 1.0f);
    EXPECT_TRUE(uprMishen2::sost_Object_New);
    EXPECT_EQ(rig.position().z, 15.0f);
    EXPECT_NEAR(glm::length(Vec3(uprMishen2::mish1_10X, uprMishen2::mish1_10Y, uprMishen2::mish1_10Z) -
                            run.object("mishen1").position()),
                0.0f, 1e-6f);
}

namespace {

// The rig's turn in one frame, in degrees, positive or negative.
float turnIn(GameRun& run, float dt) {
    GameObject& rig = run.object("uprMishen2");
    const engine::Quat before = rig.rotation();
    run.frames(1, dt);
    float a = engine::eulerAngles(glm::inverse(before) * rig.rotation()).y;
    return a > 180.0f ? a - 360.0f : a;
}

}  // namespace

// Every plate hit draws a new direction and a speed of 20 to 29 degrees a second; the plates turn in the
// upright plane, so their centres go up and down.
TEST(Plates, EveryHitDrawsANewTurn) {
    GameRun run;
    EXPECT_NEAR(turnIn(run, 1.0f), 25.0f, 1e-3f);
    bool* const hide[] = {&uprMishen2::hideM1, &uprMishen2::hideM2, &uprMishen2::hideM3, &uprMishen2::hideM4};
    bool seen[2] = {false, false};
    for (int hit = 0; hit < 40; ++hit) {
        *hide[hit % 4] = true;
        run.frames(1, 0.0f);
        EXPECT_FALSE(*hide[hit % 4]);
        const float a = turnIn(run, 1.0f);
        EXPECT_GE(std::fabs(a), 20.0f - 1e-3f);
        EXPECT_LE(std::fabs(a), 29.0f + 1e-3f);
        EXPECT_NEAR(std::fabs(a), std::round(std::fabs(a)), 1e-3f);  // whole degrees a second
        seen[a > 0] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
    const float y0 = uprMishen2::mish1_10Y;
    run.frames(120, kFrame);
    EXPECT_GT(std::fabs(uprMishen2::mish1_10Y - y0), 0.05f);
}

// A hidden plate whose centre stays high stays hidden; the rig sinking takes it low and brings it back.
TEST(Plates, AHiddenPlateComesBackOnlyBelowTheComeBackHeight) {
    GameRun run;
    basicModule::tip_Mishen = 2;
    run.frames(1, 0.6f);
    GameObject& top = run.object("M2Mishen1");
    ASSERT_GT(uprMishen2::mish1_10Y, 1.5f);
    uprMishen2::hideM1 = true;
    run.frames(1, 0.0f);
    EXPECT_FALSE(top.activeSelf());
    run.frames(30, 0.0f);
    EXPECT_FALSE(top.activeSelf());
    basicModule::tip_Mishen = 1;
    while (uprMishen2::mish1_10Y >= 1.05f) {
        EXPECT_FALSE(top.activeSelf());
        run.frames(1, kFrame);
    }
    EXPECT_TRUE(top.activeSelf());
}

// The rings printed on the paper lie where the scoring bands change, around the ten's centre 0.6 above the
// rig's origin.
TEST(PaperTarget, PrintedRingsLieOnTheScoringBounds) {
    GameRun run;
    GameObject& paper = run.object("M1Mishen");
    EXPECT_EQ(paper.position() - run.object("uprMishen1").position(), Vec3(0, 0.6f, 0));
    const engine::Texture& t = *paper.renderer->material.mainTexture;
    const float pixelsPerUnit = static_cast<float>(t.height) / 0.6f;  // the picture spans the paper's side
    // Straight up and down from the centre, clear of the ring numbers.
    const auto dark = [&](float fromCenter) {
        const int y = t.height / 2 + static_cast<int>(std::lround(fromCenter * pixelsPerUnit));
        const engine::Color c = assets::pixel(t, t.width / 2, y);
        return (c.r + c.g + c.b) / 3.0f < 0.5f;
    };
    // Just inside, on and just outside each ring: d dark, l light.
    const std::pair<float, const char*> rings[] = {
        {0.05f, "dld"}, {0.10f, "dld"}, {0.15f, "ddl"}, {0.20f, "ldl"}, {0.25f, "ldl"}};
    for (const auto& [radius, pattern] : rings)
        for (float dir : {-1.0f, 1.0f}) {
            const float at[] = {radius - 0.012f, radius, radius + 0.012f};
            for (int k = 0; k < 3; ++k) EXPECT_EQ(dark(dir * at[k]), pattern[k] == 'd') << radius << " " << k;
        }
}
