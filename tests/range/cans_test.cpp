// The cans: one stand up at a time on a ten-second turn, cut short by a hit; a hit can thrown off, falling,
// and put back on its stand once both are out of sight.
#include <gtest/gtest.h>

#include <cmath>

#include "core/basicModule.h"
#include "range/uprMishen3.h"
#include "range_run.h"

using engine::GameObject;
using engine::Vec3;
using range_test::GameBench;
using testing_support::GameRun;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct CanRun {
    GameRun run;
    uprMishen3& rig = *run.object("uprMishen3").behaviour<uprMishen3>();

    GameObject& stand(int n) { return run.object("M3Stoika" + std::to_string(n)); }
    GameObject& can(int n) { return run.object("M3Mishen" + std::to_string(n)); }
    float height(int n) { return stand(n).localPosition.z; }
    size_t clanks() {
        size_t k = 0;
        for (const auto& s : run.rt().sounds) k += s.clip == "banka" && s.source == "uprMishen3";
        return k;
    }
};

bool atRest(const GameObject& can) {
    return can.localPosition == Vec3(0, 0, 0.6f) && can.localRotation == engine::Quat(1, 0, 0, 0);
}

}  // namespace

// At start stand 1 is up and the rest are sunk, the rig is down, and every can rests 0.6 above its stand.
// The rig's frame has z up and y away from the shooter; stand 1 stands at the shooter's left.
TEST(Cans, StartWithStandOneUpAndEveryCanAtRest) {
    CanRun c;
    c.run.frames(1, 0.0f);
    const float heights[] = {0.0f, -0.6f, -0.6f, -0.6f};
    const float across[] = {-0.6f, -0.2f, 0.2f, 0.6f};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(c.height(n), heights[n - 1]) << n;
        EXPECT_TRUE(atRest(c.can(n))) << n;
        const Vec3 at = c.can(n).position();
        EXPECT_NEAR(at.x, across[n - 1], 1e-5f) << n;
        EXPECT_NEAR(at.y, 0.6f + heights[n - 1], 1e-5f) << n;
        EXPECT_NEAR(at.z, 15.0f, 1e-5f) << n;
    }
    EXPECT_EQ(c.rig.podStoika, 1);
    EXPECT_EQ(c.rig.podStoikaOld, 1);
    EXPECT_EQ(uprMishen3::zadPodem, 0.0f);
    EXPECT_EQ(uprMishen3::banka1_KY, 0.6f);
    EXPECT_EQ(c.run.object("uprMishen3").position(), Vec3(0, 0, 15));
}

TEST(Cans, TheRigRisesWhenTheCansAreChosen) {
    CanRun c;
    basicModule::tip_Mishen = 3;
    c.run.frames(1, 0.3f);
    EXPECT_TRUE(uprMishen3::sost_Object_New);
    EXPECT_FLOAT_EQ(c.run.object("uprMishen3").position().y, 0.6f);
    c.run.frames(1, 0.3f);
    EXPECT_EQ(c.run.object("uprMishen3").position().y, 1.0f);
    EXPECT_NEAR(c.can(1).position().y, 1.6f, 1e-5f);  // level with the shooter's eye
}

// The turn lasts until the timer passes 10, counted from the first frame even behind the menu; the sunk row
// then brings up another stand, in the very frame step the last stand arrives.
TEST(Cans, AStandsTurnEndsAfterTenSeconds) {
    CanRun c;
    c.run.frames(20, 0.5f);  // 10.0 exactly: not yet past
    EXPECT_EQ(c.height(1), 0.0f);
    EXPECT_EQ(c.rig.podStoika, 1);
    c.run.frames(1, 0.5f);
    EXPECT_EQ(c.rig.podStoika, 0);
    EXPECT_NEAR(c.height(1), -0.4f, 1e-6f);
    c.run.frames(1, 0.5f);  // stand 1 arrives at -0.6 and the next stand makes its first step
    const int next = c.rig.podStoika;
    EXPECT_GE(next, 2);
    EXPECT_LE(next, 4);
    EXPECT_EQ(c.rig.podStoikaOld, next);
    EXPECT_EQ(uprMishen3::zadPodem, 0.0f);
    EXPECT_EQ(c.height(1), -0.6f);
    EXPECT_NEAR(c.height(next), -0.2f, 1e-6f);
    c.run.frames(1, 0.5f);
    EXPECT_EQ(c.height(next), 0.0f);
    for (int n = 1; n <= 4; ++n)
        if (n != next) {
            EXPECT_EQ(c.height(n), -0.6f) << n;
        }
}

TEST(Cans, TheNextStandIsNeverThePreviousOne) {
    const struct {
        int draw, previous, stand;
    } cases[] = {{2, 2, 3}, {4, 4, 1}, {1, 1, 2}, {3, 1, 3}, {1, 4, 1}, {4, 2, 4}};
    for (const auto& k : cases) EXPECT_EQ(uprMishen3::nextStand(k.draw, k.previous), k.stand) << k.draw << k.previous;

    CanRun c;
    int previous = 1, seen[5] = {};
    for (int turn = 0; turn < 40; ++turn) {
        uprMishen3::zadPodem = 10.0f;  // as a hit would
        c.run.frames(3, 0.3f);         // down in 0.75 s, the next one chosen
        ASSERT_NE(c.rig.podStoika, 0);
        EXPECT_NE(c.rig.podStoika, previous);
        previous = c.rig.podStoika;
        ++seen[previous];
    }
    for (int n = 1; n <= 4; ++n) EXPECT_GT(seen[n], 0) << n;
}

// A hit through the whole game: the can is knocked off, the timer set to 10, and the row starts sinking in
// the next frame step; the next stand is up 0.75 s after the last one arrives at the bottom.
TEST(Cans, AHitEndsTheTurnAtTheNextFrameStep) {
    GameBench b;
    basicModule::tip_Mishen = 3;
    b.run.frames(2, 0.5f);
    GameObject& can1 = b.run.object("M3Mishen1");
    GameObject& stand1 = b.run.object("M3Stoika1");
    basicModule::kolPatron = 5;
    b.fireAt(can1.position(), 0.0f);
    EXPECT_TRUE(uprMishen3::bankaSbita1);
    EXPECT_EQ(uprMishen3::zadPodem, 10.0f);
    EXPECT_EQ(basicModule::tekScore, 1);
    EXPECT_EQ(stand1.localPosition.z, 0.0f);

    b.run.frames(1, 0.3f);
    EXPECT_NEAR(stand1.localPosition.z, -0.24f, 1e-6f);
    // A hit while the row sinks sets the timer back to 10 and changes nothing else.
    uprMishen3::zadPodem = 10.0f;
    b.run.frames(1, 0.3f);
    EXPECT_NEAR(stand1.localPosition.z, -0.48f, 1e-6f);
    b.run.frames(1, 0.3f);
    EXPECT_EQ(stand1.localPosition.z, -0.6f);
    uprMishen3* rig = b.run.object("uprMishen3").behaviour<uprMishen3>();
    const int next = rig->podStoika;
    ASSERT_GE(next, 2);
    GameObject& up = b.run.object("M3Stoika" + std::to_string(next));
    EXPECT_NEAR(up.localPosition.z, -0.36f, 1e-6f);
    b.run.frames(1, 0.3f);
    EXPECT_NEAR(up.localPosition.z, -0.12f, 1e-6f);
    b.run.frames(1, 0.3f);
    EXPECT_EQ(up.localPosition.z, 0.0f);
}

// The depth is tested before it moves: the can passes 1.5 by one step for one frame and sits on it from the
// next, while its sideways drift, its fall and its spin go on.
TEST(Cans, AFallingCanPassesItsDepthStopOnceAndIsSetBackOnIt) {
    CanRun c;
    uprMishen3::bankaSbita1 = true;
    c.run.frames(1, kFrame);
    const float speed = uprMishen3::banka1_IzKZ;
    ASSERT_GE(speed, 2.0f);
    ASSERT_LE(speed, 3.0f);
    int past = 0;
    for (int i = 0; i < 60 && past == 0; ++i) {
        c.run.frames(1, kFrame);
        if (uprMishen3::banka1_KZ > 1.5f) past = i;
    }
    ASSERT_GT(past, 0);
    EXPECT_LE(uprMishen3::banka1_KZ, 1.5f + speed * kFrame + 1e-5f);
    for (int i = 0; i < 5; ++i) {
        const float x = uprMishen3::banka1_KX, y = uprMishen3::banka1_KY;
        const engine::Quat turn = c.can(1).localRotation;
        c.run.frames(1, kFrame);
        EXPECT_EQ(uprMishen3::banka1_KZ, 1.5f);
        EXPECT_NE(uprMishen3::banka1_KY, y);
        if (uprMishen3::banka1_IzKX != 0.0f) {
            EXPECT_NE(uprMishen3::banka1_KX, x);
        }
        EXPECT_NE(c.can(1).localRotation, turn);
        EXPECT_EQ(c.can(1).localPosition, Vec3(uprMishen3::banka1_KX, 1.5f, uprMishen3::banka1_KY));
    }
    // Away from the shooter, toward the back wall.
    EXPECT_NEAR(c.can(1).position().z, 16.5f, 1e-4f);
}

// Every launch draws its velocity and spin within their ranges: across -1.5..1.5, up 2..5, away 2..3, and
// whole degrees a second from -499 to 500.
TEST(Cans, LaunchesDrawWithinTheirRanges) {
    CanRun c;
    for (int fall = 0; fall < 25; ++fall) {
        uprMishen3::bankaSbita2 = true;
        c.run.frames(1, 0.0f);  // a launch with no time to fly yet
        EXPECT_GE(uprMishen3::banka2_IzKX, -1.5f);
        EXPECT_LE(uprMishen3::banka2_IzKX, 1.5f);
        EXPECT_GE(uprMishen3::banka2_IzKY, 2.0f);
        EXPECT_LE(uprMishen3::banka2_IzKY, 5.0f);
        EXPECT_GE(uprMishen3::banka2_IzKZ, 2.0f);
        EXPECT_LE(uprMishen3::banka2_IzKZ, 3.0f);
        for (float spin : {uprMishen3::banka2_IzUX, uprMishen3::banka2_IzUY, uprMishen3::banka2_IzUZ}) {
            EXPECT_GE(spin, -499.0f);
            EXPECT_LE(spin, 500.0f);
            EXPECT_EQ(spin, std::round(spin));
        }
        // Back once it is 1 below its stand and the stand is low, which may take a turn of the row.
        for (int i = 0; i < 1200 && uprMishen3::bankaSbita2; ++i) c.run.frames(1, kFrame);
        ASSERT_FALSE(uprMishen3::bankaSbita2);
    }
}

// A can below -1 whose stand is still up keeps falling, faster and faster; it is put back, with one clank
// from the rig, in the frame step its stand drops below -0.3.
TEST(Cans, ACanIsPutBackOnlyOnceItsStandIsLow) {
    CanRun c;
    uprMishen3::bankaSbita1 = true;
    c.run.frames(120, kFrame);
    EXPECT_TRUE(uprMishen3::bankaSbita1);
    EXPECT_LT(uprMishen3::banka1_KY, -5.0f);
    EXPECT_LT(uprMishen3::banka1_IzKY, -10.0f);
    EXPECT_EQ(c.clanks(), 0u);

    uprMishen3::zadPodem = 10.0f;
    for (int i = 0; i < 60 && uprMishen3::bankaSbita1; ++i) {
        c.run.frames(1, kFrame);
        if (c.height(1) >= -0.3f) {
            EXPECT_TRUE(uprMishen3::bankaSbita1) << c.height(1);
        }
    }
    EXPECT_FALSE(uprMishen3::bankaSbita1);
    EXPECT_LT(c.height(1), -0.3f);
    EXPECT_GT(c.height(1), -0.3f - 0.8f * kFrame - 1e-6f);  // the first step below it
    EXPECT_TRUE(atRest(c.can(1)));
    EXPECT_EQ(uprMishen3::banka1_KX, 0.0f);
    EXPECT_EQ(uprMishen3::banka1_KY, 0.6f);
    EXPECT_EQ(uprMishen3::banka1_KZ, 0.0f);
    EXPECT_NE(uprMishen3::banka1_IzKZ, 0.0f);  // velocity and spin keep their last values
    EXPECT_EQ(c.clanks(), 1u);
    c.run.frames(30, kFrame);
    EXPECT_EQ(c.clanks(), 1u);
    EXPECT_TRUE(atRest(c.can(1)));
}

TEST(Cans, WithSoundOffThePutBackIsSilent) {
    CanRun c;
    basicModule::soundOn = false;
    uprMishen3::bankaSbita3 = true;  // its stand is sunk
    for (int i = 0; i < 120 && uprMishen3::bankaSbita3; ++i) c.run.frames(1, kFrame);
    EXPECT_FALSE(uprMishen3::bankaSbita3);
    EXPECT_TRUE(atRest(c.can(3)));
    EXPECT_EQ(c.clanks(), 0u);
}

// One fall phase for all four: a can hit while another flies skips its launch and, never having fallen,
// drops straight down without turning; when the first is put back it is launched anew from where it is.
TEST(Cans, ASecondCanWaitsForItsLaunchUntilTheFirstIsBack) {
    CanRun c;
    uprMishen3::bankaSbita1 = true;
    c.run.frames(120, kFrame);  // stand 1 is up: can 1 falls on and on
    uprMishen3::bankaSbita2 = true;
    uprMishen3::zadPodem = 10.0f;  // stand 1 sinks and lets can 1 go back in about 0.4 s
    float lastY = 0.6f;
    int frames = 0;
    while (uprMishen3::bankaSbita1 && frames < 60) {
        EXPECT_EQ(c.can(2).localPosition.x, 0.0f);
        EXPECT_EQ(c.can(2).localPosition.y, 0.0f);
        EXPECT_EQ(c.can(2).localRotation, engine::Quat(1, 0, 0, 0));
        lastY = uprMishen3::banka2_KY;
        c.run.frames(1, kFrame);
        ++frames;
    }
    ASSERT_FALSE(uprMishen3::bankaSbita1);
    EXPECT_LT(lastY, 0.6f);
    EXPECT_GT(lastY, -1.0f);
    // Launched in the same frame step, can 2 coming after can 1: it flies off from its height.
    EXPECT_TRUE(uprMishen3::bankaSbita2);
    EXPECT_GT(uprMishen3::banka2_KZ, 0.0f);
    EXPECT_GE(uprMishen3::banka2_IzKZ, 2.0f);
    EXPECT_NEAR(uprMishen3::banka2_KY, lastY, 5.0f * kFrame);
    EXPECT_NE(c.can(2).localRotation, engine::Quat(1, 0, 0, 0));
}
