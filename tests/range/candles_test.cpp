// The candles: a hit flame goes out; all five out sink the rig, which relights them at the bottom and rises
// again; the flames flicker through eight pictures, each at its own place in the cycle.
#include <gtest/gtest.h>

#include "core/basicModule.h"
#include "range/uprMishen4.h"
#include "range_run.h"

using engine::GameObject;
using range_test::GameBench;
using testing_support::GameRun;

namespace {

struct CandleRun {
    GameRun run;
    uprMishen4& rig = *run.object("uprMishen4").behaviour<uprMishen4>();

    GameObject& flame(int n) { return run.object("M4Mishen" + std::to_string(n)); }
    float height() { return run.object("uprMishen4").position().y; }
    int lit() {
        int k = 0;
        for (int n = 1; n <= 5; ++n) k += flame(n).activeSelf();
        return k;
    }
    // The picture flame n shows, 1..8, or 0 for none of the eight.
    int picture(int n) {
        engine::Texture* const all[] = {rig.texture_1, rig.texture_2, rig.texture_3, rig.texture_4,
                                        rig.texture_5, rig.texture_6, rig.texture_7, rig.texture_8};
        for (int k = 0; k < 8; ++k)
            if (flame(n).renderer->material.mainTexture == all[k]) return k + 1;
        return 0;
    }
    void up() {
        basicModule::tip_Mishen = 4;
        run.frames(1, 0.5f);
        ASSERT_EQ(height(), 1.0f);
    }
};

bool* hit(int n) {
    bool* const all[] = {&uprMishen4::hideM1, &uprMishen4::hideM2, &uprMishen4::hideM3, &uprMishen4::hideM4,
                         &uprMishen4::hideM5};
    return all[n - 1];
}

}  // namespace

TEST(Candles, TheRigWaitsDownLitAndRisesWhenChosen) {
    CandleRun c;
    c.run.frames(10, 1.0f / 60.0f);
    EXPECT_EQ(c.height(), 0.0f);
    EXPECT_EQ(c.lit(), 5);
    EXPECT_FALSE(uprMishen4::sost_Object_New);
    basicModule::tip_Mishen = 4;
    c.run.frames(1, 0.25f);
    EXPECT_TRUE(uprMishen4::sost_Object_New);
    EXPECT_FLOAT_EQ(c.height(), 0.5f);
    c.run.frames(1, 0.3f);
    EXPECT_EQ(c.height(), 1.0f);
    EXPECT_EQ(c.run.object("uprMishen4").position().z, 15.0f);
}

// Each hit request puts its own flame out and is cleared; one for a flame already out changes nothing.
TEST(Candles, AHitFlameGoesOut) {
    CandleRun c;
    c.up();
    *hit(2) = true;
    c.run.frames(1, 0.0f);
    EXPECT_FALSE(c.flame(2).activeSelf());
    EXPECT_FALSE(*hit(2));
    EXPECT_EQ(c.lit(), 4);
    *hit(2) = true;
    c.run.frames(1, 0.0f);
    EXPECT_FALSE(*hit(2));
    EXPECT_EQ(c.lit(), 4);
    EXPECT_EQ(c.height(), 1.0f);
}

// All five out: the rig sinks although the candles stay chosen, relights all five in the frame step it
// arrives at the bottom and rises from the next one.
TEST(Candles, AllFiveOutSinkTheRigWhichRelightsThemAndRisesAgain) {
    CandleRun c;
    c.up();
    for (int n = 1; n <= 5; ++n) *hit(n) = true;
    c.run.frames(1, 0.0f);
    EXPECT_EQ(c.lit(), 0);
    EXPECT_TRUE(uprMishen4::sost_Object_New);  // the sinking begins in the next frame step
    const float steps[] = {0.6f, 0.2f};
    for (float h : steps) {
        c.run.frames(1, 0.2f);
        EXPECT_FALSE(uprMishen4::sost_Object_New);
        EXPECT_NEAR(c.height(), h, 1e-6f);
        EXPECT_EQ(c.lit(), 0);
    }
    c.run.frames(1, 0.2f);
    EXPECT_EQ(c.height(), 0.0f);
    EXPECT_EQ(c.lit(), 5);
    EXPECT_FALSE(uprMishen4::sost_Object_New);
    c.run.frames(1, 0.2f);
    EXPECT_TRUE(uprMishen4::sost_Object_New);
    EXPECT_NEAR(c.height(), 0.4f, 1e-6f);
    c.run.frames(3, 0.2f);
    EXPECT_EQ(c.height(), 1.0f);
    EXPECT_EQ(c.lit(), 5);
}

// The last flame out while the rig still rises turns it back down from where it is, though the candles stay
// chosen; it sinks on to the bottom before it rises again.
TEST(Candles, TheLastFlameOutWhileRisingTurnsTheRigBack) {
    CandleRun c;
    for (int n = 1; n <= 4; ++n) *hit(n) = true;
    c.run.frames(1, 0.0f);
    basicModule::tip_Mishen = 4;
    c.run.frames(1, 0.3f);
    ASSERT_NEAR(c.height(), 0.6f, 1e-6f);
    *hit(5) = true;
    c.run.frames(1, 0.0f);
    c.run.frames(1, 0.2f);
    EXPECT_NEAR(c.height(), 0.2f, 1e-6f);
    c.run.frames(1, 0.2f);
    EXPECT_EQ(c.height(), 0.0f);
    EXPECT_EQ(c.lit(), 5);
}

// Leaving with flames out relights them at the bottom, so every visit starts with five; a rig already
// resting at the bottom relights nothing.
TEST(Candles, OnlyAnArrivalAtTheBottomRelights) {
    CandleRun c;
    c.up();
    *hit(1) = *hit(4) = true;
    c.run.frames(1, 0.0f);
    basicModule::tip_Mishen = 2;
    c.run.frames(1, 0.3f);
    EXPECT_EQ(c.lit(), 3);
    c.run.frames(1, 0.3f);
    EXPECT_EQ(c.height(), 0.0f);
    EXPECT_EQ(c.lit(), 5);

    *hit(3) = true;
    c.run.frames(30, 0.1f);
    EXPECT_EQ(c.lit(), 4);
    basicModule::tip_Mishen = 4;
    c.run.frames(2, 0.3f);
    EXPECT_EQ(c.height(), 1.0f);
    EXPECT_FALSE(c.flame(3).activeSelf());
}

// The five flames show the pictures of their own places in the cycle, 0, 1, 3, 5 and 7 after flame 1, lit
// or out; the cycle moves on by one picture when more than 0.1 s has gathered, never by more in one step.
TEST(Candles, TheFlickerStaysInItsCycle) {
    CandleRun c;
    c.run.frames(1, 0.0f);
    const int table[][5] = {{1, 2, 4, 6, 8}, {2, 3, 5, 7, 1}, {3, 4, 6, 8, 2}, {4, 5, 7, 1, 3},
                            {5, 6, 8, 2, 4}, {6, 7, 1, 3, 5}, {7, 8, 2, 4, 6}, {8, 1, 3, 5, 7}};
    *hit(3) = true;
    // Frame times below, at and above the period, and a long stall.
    const float dts[] = {0.06f, 0.06f, 0.1f, 0.1f, 0.11f, 0.0f, 0.5f, 3.0f, 0.02f, 0.09f};
    int f = 1, expectedAdvances = 0;
    for (int round = 0; round < 4; ++round)
        for (float dt : dts) {
            const int before = c.picture(1);
            c.run.frames(1, dt);
            const int now = c.picture(1);
            ASSERT_GE(now, 1);
            ASSERT_LE(now, 8);
            const int moved = (now - before + 8) % 8;
            EXPECT_LE(moved, 1) << dt;
            f = now;
            for (int n = 1; n <= 5; ++n) EXPECT_EQ(c.picture(n), table[f - 1][n - 1]) << "flame " << n;
            expectedAdvances += moved;
        }
    EXPECT_GT(expectedAdvances, 8);  // the cycle wrapped from 8 back to 1
    EXPECT_FALSE(c.flame(3).activeSelf());
}

// A long frame advances the flicker by one picture and drops the rest of its time.
TEST(Candles, ALongFrameAdvancesTheFlickerByOnePicture) {
    CandleRun c;
    c.run.frames(1, 0.0f);
    EXPECT_EQ(c.picture(1), 1);
    c.run.frames(1, 5.0f);
    EXPECT_EQ(c.picture(1), 2);
    c.run.frames(1, 0.1f);  // 0.1 gathered is not above the period
    EXPECT_EQ(c.picture(1), 2);
    c.run.frames(1, 0.001f);
    EXPECT_EQ(c.picture(1), 3);
}

// Through the whole game: a shot at a lit flame scores and puts it out; the stand under it ricochets.
TEST(Candles, AShotAtAFlamePutsItOut) {
    GameBench b;
    basicModule::tip_Mishen = 4;
    b.run.frames(2, 0.5f);
    GameObject& flame = b.run.object("M4Mishen4");
    basicModule::kolPatron = 4;
    b.fireAt(flame.position(), 0.0f);
    EXPECT_EQ(basicModule::tekScore, 1);
    EXPECT_TRUE(uprMishen4::hideM4);
    b.run.frames(1, 0.0f);
    EXPECT_FALSE(flame.activeSelf());

    basicModule::kolPatron = 3;
    GameObject& stand = b.run.object("M4Stoika4");
    b.fireAt(stand.position() + engine::Vec3(0, 0.45f, 0), 0.0f);  // the wax
    EXPECT_EQ(basicModule::tekScore, 1);
    size_t ricochets = 0;
    for (const auto& s : b.run.rt().sounds) ricochets += s.clip == "rikoshet";
    EXPECT_EQ(ricochets, 1u);
}
