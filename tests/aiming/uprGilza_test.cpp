// The casing pool: docked on the barrel, ejected along the world axes, one landing sound, friction, the side
// walls and the next series docking them again.
#include <gtest/gtest.h>

#include "aiming_run.h"

using aiming_test::kFrame;
using aiming_test::raisePistol;
using testing_support::GameRun;

namespace {

// Counts only this casing's landing sounds: rfind with start position 0 can match only at the
// front of the clip name, so it is a prefix test that takes in every numbered casing clip and
// skips the shots.
int landings(GameRun& run, const std::string& source) {
    int n = 0;
    for (const auto& s : run.rt().sounds)
        if (s.source == source && s.clip.rfind("casing", 0) == 0) ++n;
    return n;
}

// Casing 3 lying on the floor at the given sideways and forward speed, as the flight leaves it.
uprGilzaBase& onFloor(GameRun& run, float speedX, float speedZ, float x = 0) {
    // State 1 asks for the ejection, and a frame has to run before the fields are written, because
    // the ejecting frame sets the casing's speeds itself and would overwrite them. The reference
    // stays valid only as long as the caller's run.
    auto* g = run.object("uprGilza3").behaviour<uprGilzaBase>();
    uprGilza3::sost_Object_New = 1;
    run.frames(1, kFrame);  // ejected: off the barrel, flying
    g->PozitionX = x;
    // Exactly the floor level, the height at which a casing rests; a test that wants a landing
    // sound has to put it lower.
    g->PozitionY = 0.01f;
    g->speedX = speedX;
    g->speedY = 0;
    g->speedZ = speedZ;
    return *g;
}

}  // namespace

TEST(Casings, AllFifteenWaitDockedOnTheBarrelOutOfSight) {
    GameRun run;
    run.frames(1);
    engine::GameObject& barrel = run.object("stvol");
    for (int n = 1; n <= 15; ++n) {
        engine::GameObject& c = run.object("uprGilza" + std::to_string(n));
        EXPECT_EQ(c.parent(), &barrel);
        EXPECT_NEAR(c.localPosition.y, 0.087f, 1e-6f);
        EXPECT_NEAR(c.localPosition.z, 0.1f, 1e-6f);
        EXPECT_NE(c.sound, nullptr);
    }
}

TEST(Casings, AnEjectedCasingFliesRightAndAwayWhereverTheAimIsAndLandsOnce) {
    // The same speed ranges must hold at each yaw, which shows that the ejection does not turn
    // with the aim.
    for (float yaw : {-5.0f, 0.0f, 5.0f}) {
        GameRun run;
        raisePistol(run);
        upravlenie::tekUgolY = yaw;
        upravlenie::tekUgolX = 3;
        run.frames(1, kFrame);
        engine::GameObject& c = run.object("uprGilza15");
        // Read while the casing is still docked, as the ejecting frame already moves it.
        const engine::Vec3 start = c.position();
        uprGilza15::sost_Object_New = 1;
        run.frames(1, kFrame);
        EXPECT_EQ(c.parent(), nullptr);
        auto* g = c.behaviour<uprGilzaBase>();
        EXPECT_GE(g->speedX, 1.8f);
        EXPECT_LT(g->speedX, 2.2f);
        EXPECT_GE(g->speedZ, 5.0f);
        EXPECT_LT(g->speedZ, 6.0f);
        EXPECT_GT(c.position().x, start.x);
        EXPECT_GT(c.position().z, start.z);

        int frames = 0;
        // The frame limit, 20 seconds of game time, ends the loop if the casing never reaches
        // state 3, the state of lying still.
        while (uprGilza15::sost_Object_New != 3 && frames < 1200) {
            run.frames(1, kFrame);
            ++frames;
        }
        EXPECT_EQ(uprGilza15::sost_Object_New, 3);
        EXPECT_EQ(landings(run, "uprGilza15"), 1) << "yaw " << yaw;
        EXPECT_FLOAT_EQ(c.position().y, 0.01f);
        EXPECT_GE(c.localScale.x, 3.0f) << "grown to be seen on the floor";
        const engine::Vec3 rest = c.position();
        run.frames(30, kFrame);
        EXPECT_EQ(c.position(), rest) << "at rest it stays";
        EXPECT_EQ(landings(run, "uprGilza15"), 1);
    }
}

TEST(Casings, ACasingTouchingTheFloorAtExactlyFloorLevelMakesNoSound) {
    GameRun run;
    uprGilzaBase& g = onFloor(run, 0, 3);
    run.frames(120, kFrame);
    EXPECT_EQ(uprGilza3::sost_Object_New, 3);
    EXPECT_EQ(landings(run, "uprGilza3"), 0);
    // Zero means that no landing clip was drawn; a drawn one is 1 to 6.
    EXPECT_EQ(g.nGS, 0);
}

TEST(Casings, BelowFloorLevelItSoundsOnceInTheNextFrameAndIsLiftedToTheFloor) {
    GameRun run;
    uprGilzaBase& g = onFloor(run, 0, 3);
    g.PozitionY = 0.02f;
    // One step of 1.2 / 60 = 0.02 takes the height from 0.02 to about 0, under the 0.01 of the
    // floor. The sound and the lift follow a frame later.
    g.speedY = -1.2f;  // this frame takes it below the floor level
    run.frames(1, kFrame);
    EXPECT_LT(run.object("uprGilza3").position().y, 0.01f);
    EXPECT_EQ(landings(run, "uprGilza3"), 0);
    run.frames(1, kFrame);
    EXPECT_EQ(landings(run, "uprGilza3"), 1);
    EXPECT_FLOAT_EQ(run.object("uprGilza3").position().y, 0.01f);
    EXPECT_GE(g.nGS, 1);
    EXPECT_LE(g.nGS, 6);
    EXPECT_EQ(run.rt().sounds.back().clip, "casing" + std::to_string(g.nGS));
    run.frames(60, kFrame);
    EXPECT_EQ(landings(run, "uprGilza3"), 1);
}

TEST(Casings, WithSoundOffTheLandingIsSilentButItsSoundIsStillDrawn) {
    GameRun run;
    basicModule::soundOn = false;
    uprGilzaBase& g = onFloor(run, 0, 3);
    g.PozitionY = 0.005f;
    run.frames(2, kFrame);
    EXPECT_TRUE(run.rt().sounds.empty());
    EXPECT_GE(g.nGS, 1);
}

TEST(Casings, SidewaysFrictionOnTheFloor) {
    struct Case {
        float speedX, dt, after;
    };
    // Friction takes 0.8 per second off the speed: 0.8 * 0.05 = 0.04 turns -0.15 into -0.11, and
    // 0.8 * 0.25 = 0.2 turns 1.0 into 0.8. A speed of 0.1 either way drops straight to zero. In
    // the first case the step of 0.4 would carry -0.15 past zero, and the speed is expected to
    // stay as it was.
    for (const Case& c : {Case{-0.15f, 0.5f, -0.15f}, Case{-0.15f, 0.05f, -0.11f}, Case{0.1f, kFrame, 0.0f},
                          Case{-0.1f, kFrame, 0.0f}, Case{1.0f, 0.25f, 0.8f}}) {
        GameRun run;
        uprGilzaBase& g = onFloor(run, c.speedX, 5);
        run.frames(1, c.dt);
        EXPECT_NEAR(g.speedX, c.after, 1e-6f) << c.speedX << " for " << c.dt << " s";
    }
}

TEST(Casings, TheFrameItComesToRestItStillSlidesSideways) {
    GameRun run;
    uprGilzaBase& g = onFloor(run, 1.0f, 0.1f, 0.5f);
    run.frames(1, 0.1f);
    EXPECT_EQ(uprGilza3::sost_Object_New, 3);
    // Friction comes before the move: 1.0 - 0.8 * 0.1 = 0.92, so the casing slides 0.092 to 0.592
    // in its last frame.
    EXPECT_NEAR(run.object("uprGilza3").position().x, 0.5f + 0.92f * 0.1f, 1e-6f);
    EXPECT_EQ(g.speedZ, 0.0f);
    const engine::Vec3 rest = run.object("uprGilza3").position();
    run.frames(5, 0.1f);
    EXPECT_EQ(run.object("uprGilza3").position(), rest);
}

TEST(Casings, ASideWallPutsItBackOnTheWallAndReversesItsSidewaysSpeed) {
    GameRun run;
    // The step would end at 2.45 + 1.96 * 0.05 = 2.548, past the wall at 2.5.
    uprGilzaBase& g = onFloor(run, 2.0f, 5, 2.45f);
    run.frames(1, 0.05f);
    EXPECT_FLOAT_EQ(g.PozitionX, 2.5f);
    EXPECT_NEAR(g.speedX, -(2.0f - 0.8f * 0.05f), 1e-6f);
    run.frames(1, 0.05f);
    EXPECT_NEAR(g.speedX, -(2.0f - 0.8f * 0.05f) + 0.04f, 1e-6f) << "friction raises the negative speed";
}

TEST(Casings, TheNextSeriesDocksAFlyingCasingAndItsSpinCarriesOver) {
    GameRun run;
    raisePistol(run);
    uprGilza15::sost_Object_New = 1;
    run.frames(10, kFrame);
    auto* g = run.object("uprGilza15").behaviour<uprGilzaBase>();
    const float spin = g->ugolRotateY;
    // 300 per second over ten frames gives 50, so the ejecting frame already spins the casing by a
    // full step.
    EXPECT_NEAR(spin, 300.0f * 10 * kFrame, 1e-3f);
    uprGilza15::sost_Object_New = 0;  // the start button docks all fifteen
    run.frames(1, kFrame);
    EXPECT_EQ(run.object("uprGilza15").parent(), &run.object("stvol"));
    EXPECT_FLOAT_EQ(run.object("uprGilza15").localScale.x, 1.0f);
    uprGilza15::sost_Object_New = 1;
    run.frames(1, kFrame);
    // Docking resets the scale but not the spin, which goes on from 50 to 55.
    EXPECT_NEAR(g->ugolRotateY, spin + 300.0f * kFrame, 1e-3f);
}
