// The muzzle smoke: a burst starts at the flame, fades out over 1.5 s, and a second shot starts it afresh.
#include "aiming/uprSmoke1.h"

#include <gtest/gtest.h>

#include <cmath>

#include "aiming_run.h"

using aiming_test::kFrame;
using testing_support::GameRun;

namespace {

// The result is dereferenced unchecked, so the object must carry the behaviour. The reference is
// good only while the run lives.
uprSmoke1& smoke(GameRun& run) { return *run.object("uprSmoke1").behaviour<uprSmoke1>(); }

// Puffs are numbered from 1, while the arrays in uprSmoke1 start at 0, so puff n belongs to
// element n - 1.
engine::GameObject& puff(GameRun& run, int n) { return run.object("uprSmoke1/Smok" + std::to_string(n)); }

}  // namespace

TEST(Smoke, PuffsWaitHiddenUntilAShot) {
    GameRun run;
    run.frames(5);
    for (int n = 1; n <= 30; ++n) EXPECT_FALSE(puff(run, n).activeSelf());
    EXPECT_FALSE(uprSmoke1::anim_Object);
}

TEST(Smoke, TheStartingFrameAlsoRunsTheFirstStep) {
    GameRun run;
    run.frames(1);
    // aktive_Object is the request and anim_Object the running state: the next frame clears the
    // first and sets the second.
    uprSmoke1::aktive_Object = true;
    run.frames(1, 0.1f);
    EXPECT_FALSE(uprSmoke1::aktive_Object);
    EXPECT_TRUE(uprSmoke1::anim_Object);
    const engine::Vec3 flame = run.object("uprCamera/uprPistol/fire").position();
    const engine::Vec3 origin = run.object("uprSmoke1").position();
    EXPECT_NEAR(origin.x, flame.x, 1e-6f);
    EXPECT_NEAR(origin.y, flame.y, 1e-6f);
    // The cloud starts 0.1 further along z than the flame itself.
    EXPECT_NEAR(origin.z, flame.z + 0.1f, 1e-6f);
    const engine::Color first = puff(run, 1).renderer->material.color;
    for (int n = 1; n <= 30; ++n) {
        engine::GameObject& p = puff(run, n);
        EXPECT_TRUE(p.activeSelf());
        // Growth is 1.5 a second and the fade 0.2 a second, so one step of 0.1 s adds 0.15 to the
        // scale and takes 0.02 from the alpha.
        EXPECT_NEAR(p.localScale.x, 1.5f + 0.15f, 1e-5f);
        EXPECT_NEAR(p.renderer->material.color.a, 0.3f - 0.02f, 1e-6f);
        EXPECT_EQ(glm::vec3(p.renderer->material.color), glm::vec3(first)) << "every puff in the first one's colour";
        // A first small drift: at most the fastest draw, 1000 / 15000, decayed by 1 - 1.5 dt, for dt.
        EXPECT_LE(std::fabs(p.localPosition.x), 1000.0f / 15000 * 0.85f * 0.1f + 1e-7f);
        EXPECT_LE(std::fabs(p.localPosition.y), 1000.0f / 15000 * 0.85f * 0.1f + 1e-7f);
        // The bounds above would also accept a puff that never moved; this one does not.
        EXPECT_GT(glm::length(p.localPosition), 0.0f);
    }
}

TEST(Smoke, ABurstFadesOutInOneAndAHalfSecondsAndHidesItsPuffs) {
    GameRun run;
    uprSmoke1::aktive_Object = true;
    // Fourteen steps take 0.28 from the starting alpha of 0.3, leaving 0.02. The fifteenth uses it
    // up and ends the burst.
    run.frames(14, 0.1f);
    EXPECT_TRUE(uprSmoke1::anim_Object);
    EXPECT_TRUE(puff(run, 30).activeSelf());
    run.frames(1, 0.1f);
    EXPECT_FALSE(uprSmoke1::anim_Object);
    for (int n = 1; n <= 30; ++n) {
        EXPECT_FALSE(puff(run, n).activeSelf());
        EXPECT_EQ(puff(run, n).renderer->material.color.a, 0.0f);
    }
}

TEST(Smoke, ALongFrameEndsTheBurstInThatVeryStep) {
    GameRun run;
    uprSmoke1::aktive_Object = true;
    // Two seconds would fade by 0.4, more than the 0.3 there is, so the alpha has to stop at
    // exactly 0 and not reach -0.1.
    run.frames(1, 2.0f);
    EXPECT_FALSE(uprSmoke1::anim_Object);
    EXPECT_EQ(smoke(run).SmokC.a, 0.0f);
    EXPECT_FALSE(puff(run, 1).activeSelf());
}

TEST(Smoke, ASecondShotStartsTheCloudAfreshAtTheFlamesNewPlace) {
    GameRun run;
    aiming_test::raisePistol(run);
    uprSmoke1::aktive_Object = true;
    run.frames(30, kFrame);  // half a second of drift
    const engine::Vec3 before = run.object("uprSmoke1").position();
    // After half a second the scale is about 1.5 + 0.75 = 2.25, well away from the fresh value
    // checked after the restart.
    EXPECT_GT(puff(run, 1).localScale.x, 2.0f);

    upravlenie::tekUgolY = 5;  // the pistol has turned with the camera since
    // Lets the turn reach the flame before the second burst reads its place.
    run.frames(1, kFrame);
    uprSmoke1::aktive_Object = true;
    run.frames(1, kFrame);
    const engine::Vec3 flame = run.object("uprCamera/uprPistol/fire").position();
    EXPECT_NEAR(run.object("uprSmoke1").position().x, flame.x, 1e-5f);
    EXPECT_GT(glm::length(run.object("uprSmoke1").position() - before), 0.01f);
    // One step down from a full 0.3. A burst that had merely gone on would be near 0.19 by now.
    EXPECT_NEAR(smoke(run).SmokC.a, 0.3f - 0.2f * kFrame, 1e-6f);
    EXPECT_NEAR(puff(run, 1).localScale.x, 1.5f + 1.5f * kFrame, 1e-5f);

    // The restarting frame already ran one step, so this makes 90. Counted from the first shot,
    // the burst would have ended about 31 frames earlier.
    run.frames(89, kFrame);  // 1.5 s after the restart, not after the first shot
    EXPECT_TRUE(uprSmoke1::anim_Object);
    run.frames(2, kFrame);
    EXPECT_FALSE(uprSmoke1::anim_Object);
}

TEST(Smoke, EachPuffDriftsTheWayItsDrawsSay) {
    GameRun run;
    uprSmoke1::aktive_Object = true;
    run.frames(10, kFrame);
    const uprSmoke1& s = smoke(run);
    for (int i = 0; i < 30; ++i) {
        const engine::Vec3 p = puff(run, i + 1).localPosition;
        // A draw of 0 sends the puff to the negative side and any other value to the positive
        // side. The comparison checks both directions at once.
        EXPECT_EQ(p.x < 0, s.SmokNSmX[static_cast<size_t>(i)] == 0) << i;
        EXPECT_EQ(p.y < 0, s.SmokNSmY[static_cast<size_t>(i)] == 0) << i;
        // The drift stays in the cloud's own x-y plane.
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_GE(s.SmokU[static_cast<size_t>(i)], -89.0f);
        EXPECT_LE(s.SmokU[static_cast<size_t>(i)], 90.0f);
    }
}
