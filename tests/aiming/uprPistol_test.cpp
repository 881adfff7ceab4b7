// The held pistol: its model, the rise and the lowering, the five-phase firing cycle, the recoil and the
// tilt sway, and the shot object riding on its sights.
#include <gtest/gtest.h>

#include <cmath>

#include "aiming/uprSmoke1.h"
#include "aiming_run.h"
#include "core/BuferCJ.h"
#include "results/rezultat.h"

using aiming_test::kFrame;
using aiming_test::pressStart;
using aiming_test::raisePistol;
using aiming_test::takeShotRequest;
using testing_support::GameRun;

namespace {

// The firing pose. The recoil moves z from 0.25 to 0.23 and must bring it back here.
const engine::Vec3 kRaised{0.0f, -0.1f, 0.25f};
// The pose before a series and again after it is left.
const engine::Vec3 kLowered{0.1f, -0.2f, 0.31f};

// Under the held pistol; the menu pistol has models of the same names.
bool active(GameRun& run, const std::string& path) { return run.object("uprCamera/uprPistol/" + path).activeSelf(); }

// Takes vectors of any length except zero. Rounding can push the dot product of two unit vectors
// just past 1, where acos gives NaN, hence the clamp.
float angleBetween(engine::Vec3 a, engine::Vec3 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// No turn at all, whatever wrap the angles would show.
void expectUnturned(const engine::Quat& q) { EXPECT_NEAR(std::fabs(q.w), 1.0f, 1e-6f); }

// The tolerance holds for each axis separately, not for the distance between the points.
void expectNear(engine::Vec3 a, engine::Vec3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(HeldPistol, ShowsTheChosenModelAtAllTimes) {
    GameRun run;
    const char* models[] = {"PistolBeretta", "PistolLuger", "PistolColt", "PistolPM", "PistolDesert"};
    // The order makes each step a real change of model and ends on 2, the Colt, which the
    // out-of-range number below must leave showing.
    for (int p : {3, 0, 4, 1, 2}) {
        basicModule::selectPistol = p;
        run.frames(1);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(active(run, models[i]), i == p) << p << " " << models[i];
    }
    basicModule::selectPistol = 7;  // from an edited store: the model shown stays
    run.frames(1);
    EXPECT_TRUE(active(run, "PistolColt"));
}

TEST(HeldPistol, ArrivesOneFrameAfterReachingTheRaisedPose) {
    GameRun run;
    run.frames(3);
    engine::GameObject& pistol = run.object("uprPistol");
    expectNear(pistol.localPosition, kLowered);
    pressStart(15);
    // A value other than zero, so that the reset on arrival can be seen.
    basicModule::timeFire = 5;
    int frames = 0;
    // The cap of 200 frames turns a pistol that never arrives into a failed check instead of an
    // endless loop.
    while (!engine::sameVector(pistol.localPosition, kRaised) && frames < 200) {
        run.frames(1, kFrame);
        ++frames;
        EXPECT_EQ(uprPistol::polZatvorTek, 1) << "the hammer is cocked while rising";
    }
    // The poses differ by 0.1, 0.1 and 0.06, a distance of about 0.154, so 0.77 s means roughly
    // 0.2 units a second. The margin leaves room for rounding to whole frames.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 0.77f, 0.02f);
    EXPECT_FALSE(uprPistol::podPistolTek) << "the position is reached, the arrival comes next frame";
    EXPECT_FALSE(upravlenie::sost_Object_New);

    // The number of the frame about to run, taken beforehand so that banner calls from earlier
    // frames do not count towards the one expected on arrival.
    const long arrival = run.rt().frameCount() + 1;
    run.frames(1, kFrame);
    EXPECT_TRUE(uprPistol::podPistolTek);
    EXPECT_TRUE(upravlenie::sost_Object_New);
    EXPECT_EQ(testing_support::adCalls(run.rt(), engine::AdOperation::Hide, engine::AdKind::Banner, arrival), 1)
        << "the banner is hidden on arrival";
    EXPECT_FLOAT_EQ(basicModule::timeFire, 0.0f);
    expectUnturned(pistol.localRotation);
}

TEST(HeldPistol, LowersWhenTheSeriesIsLeftAndWithdrawsTheControlsAtOnce) {
    GameRun run;
    raisePistol(run);
    basicModule::podPistol = false;
    run.frames(1, kFrame);
    // One frame is far too short for the lowering, so the controls must go while the pistol is
    // still on its way down.
    EXPECT_FALSE(upravlenie::sost_Object_New);
    engine::GameObject& pistol = run.object("uprPistol");
    // podPistolTek has to stay set until the lowering is complete: if it cleared early, the loop
    // would stop short and the pose check below would fail.
    for (int i = 0; i < 100 && uprPistol::podPistolTek; ++i) run.frames(1, kFrame);
    EXPECT_FALSE(uprPistol::podPistolTek);
    expectNear(pistol.localPosition, kLowered);
    const engine::Vec3 a = pistol.localEulerAngles();
    EXPECT_NEAR(a.x, 20, 1e-3f);
    EXPECT_NEAR(a.z, 60, 1e-3f);
}

TEST(HeldPistol, OneShotRunsTheFivePhases) {
    GameRun run;
    raisePistol(run);
    const float dt = 0.03f;  // the 0.05 s wait takes two frames, the 0.08 s one three
    engine::GameObject& pistol = run.object("uprPistol");
    // Set by hand so that the shot has something to clear; the trigger frame must turn it off.
    rezultat::sost_Object_New = true;

    uprPistol::fazaVistrel = 1;  // the trigger
    // The trigger frame does all the work of phase 1 and leaves the cycle in phase 2, the first
    // wait.
    run.frames(1, dt);
    EXPECT_EQ(uprPistol::fazaVistrel, 2);
    EXPECT_EQ(basicModule::kolPatron, 14);
    EXPECT_TRUE(raschetPuli::Kontrol);
    EXPECT_FALSE(rezultat::sost_Object_New);
    EXPECT_TRUE(active(run, "PistolBeretta/BerettaKurok1")) << "the hammer falls";
    EXPECT_FALSE(active(run, "PistolBeretta/BerettaKurok2"));
    EXPECT_FALSE(active(run, "fire"));
    EXPECT_TRUE(takeShotRequest());

    // The wait stands at 0.03 s after this frame, short of 0.05, and at 0.06 s after the next,
    // which moves the cycle on to phase 3.
    run.frames(1, dt);
    EXPECT_EQ(uprPistol::fazaVistrel, 2);
    run.frames(1, dt);
    EXPECT_EQ(uprPistol::fazaVistrel, 3);

    run.frames(1, dt);  // flame, flash, smoke, slide back, kick, casing
    EXPECT_EQ(uprPistol::fazaVistrel, 4);
    EXPECT_TRUE(active(run, "fire"));
    EXPECT_TRUE(active(run, "vspishka"));
    EXPECT_TRUE(active(run, "PistolBeretta/BerettaZatvor2"));
    EXPECT_FALSE(active(run, "PistolBeretta/BerettaZatvor1"));
    EXPECT_TRUE(active(run, "PistolLuger/LugerZatvor2")) << "every model's slide moves together";
    EXPECT_EQ(uprPistol::fazaOtdacha, 2);
    expectNear(pistol.localPosition, {0, -0.1f, 0.23f});
    // A kick of 4 degrees upwards reads as 356 because the Euler angles wrap at 360.
    EXPECT_NEAR(pistol.localEulerAngles().x, 356, 1e-3f);
    EXPECT_EQ(uprGilza15::sost_Object_New, 2) << "ejected and already flying";
    EXPECT_TRUE(uprSmoke1::anim_Object);
    EXPECT_FALSE(raschetPuli::Kontrol) << "one request per shot";

    // Two frames make 0.06 s of the 0.08 s flame time, so the flame still shows; the third makes
    // 0.09 s and puts it out.
    run.frames(2, dt);
    EXPECT_TRUE(active(run, "fire"));
    run.frames(1, dt);
    EXPECT_FALSE(active(run, "fire"));
    EXPECT_FALSE(active(run, "vspishka"));
    EXPECT_EQ(uprPistol::fazaVistrel, 5);
    EXPECT_TRUE(run.rt().vibrations.empty());

    run.frames(1, dt);
    EXPECT_EQ(uprPistol::fazaVistrel, 0);
    EXPECT_TRUE(active(run, "PistolBeretta/BerettaZatvor1"));
    EXPECT_TRUE(active(run, "PistolBeretta/BerettaKurok2")) << "the next shot's hammer stands cocked";
    ASSERT_EQ(run.rt().vibrations.size(), 1u);
    EXPECT_EQ(run.rt().vibrations.back().ms, 120);

    // The return began in the frame after the kick and runs alongside the firing phases. It needs
    // 0.2 s, which is seven frames of 0.03 s. Four have already passed, so these four cover the
    // other three and the arrival.
    run.frames(4, dt);  // the 0.02 return at 0.1 a second, then its arrival
    EXPECT_EQ(uprPistol::fazaOtdacha, 0);
    expectNear(pistol.localPosition, kRaised);
    expectUnturned(pistol.localRotation);
}

TEST(HeldPistol, NoVibrationWithVibrationOff) {
    GameRun run;
    basicModule::vibroOn = false;
    raisePistol(run);
    uprPistol::fazaVistrel = 1;
    run.frames(30, kFrame);
    EXPECT_TRUE(run.rt().vibrations.empty());
    // Shows that the cycle ran to its end, past the point where it would have vibrated.
    EXPECT_EQ(uprPistol::fazaVistrel, 0);
}

TEST(HeldPistol, ATriggerMidCycleRestartsItAndTheCutShortShotEjectsNoCasing) {
    GameRun run;
    raisePistol(run);
    uprPistol::fazaVistrel = 1;
    run.frames(2, kFrame);  // into the first wait
    ASSERT_EQ(uprPistol::fazaVistrel, 2);
    EXPECT_TRUE(takeShotRequest());

    uprPistol::fazaVistrel = 1;  // the second trigger, before the first shot's flame
    run.frames(1, kFrame);
    // Both triggers took a cartridge, 15 to 14 to 13, although the first never reached its flame.
    EXPECT_EQ(basicModule::kolPatron, 13);
    EXPECT_TRUE(takeShotRequest());
    run.frames(30, kFrame);
    EXPECT_EQ(uprGilza15::sost_Object_New, 0) << "the cut-short shot keeps its casing docked";
    // A casing carries the count before its shot: 15 for the first trigger, 14 for the second.
    // Ejection comes with the flame, so only the second one flies.
    EXPECT_EQ(uprGilza14::sost_Object_New, 2);
    // The vibration belongs to the end of the cycle, which the first shot did not reach.
    EXPECT_EQ(run.rt().vibrations.size(), 1u);
    EXPECT_FALSE(raschetPuli::Kontrol);
}

TEST(HeldPistol, TheLastShotLeavesTheSlideBackAndEjectsCasingOne) {
    GameRun run;
    raisePistol(run, 1);
    uprPistol::fazaVistrel = 1;
    run.frames(30, kFrame);
    EXPECT_TRUE(takeShotRequest());
    EXPECT_EQ(basicModule::kolPatron, 0);
    EXPECT_EQ(uprGilza1::sost_Object_New, 2);
    // With cartridges left the slide would have closed to BerettaZatvor1 by now. At zero it stays
    // open, while the hammer is still cocked as usual.
    EXPECT_TRUE(active(run, "PistolBeretta/BerettaZatvor2"));
    EXPECT_TRUE(active(run, "PistolBeretta/BerettaKurok2"));

    uprPistol::fazaVistrel = 1;  // a phase 1 with no cartridge: nothing taken, the request still raised
    run.frames(1, kFrame);
    // The count must stop at zero and not go to -1.
    EXPECT_EQ(basicModule::kolPatron, 0);
    EXPECT_TRUE(takeShotRequest());
}

TEST(HeldPistol, ShotObjectLooksThroughTheScreenCenterAtRest) {
    GameRun run;
    raisePistol(run);
    // Both angles are off zero, so the check cannot pass merely because everything still points
    // along the world axes.
    upravlenie::tekUgolX = 4;
    upravlenie::tekUgolY = -3;
    run.frames(1, kFrame);
    engine::GameObject& camera = run.object("uprCamera");
    engine::GameObject& shot = run.object("raschetPuli");
    EXPECT_LT(angleBetween(shot.forward(), camera.forward()), 1e-3f);
    // Its origin lies on the camera's axis, so the ray passes the middle of the screen.
    const engine::Vec3 offset = shot.position() - camera.position();
    // The cross product with the unit forward vector has the length of the offset's sideways part,
    // so near zero means on the axis. The dot product below then rules out a place behind the
    // camera.
    EXPECT_LT(glm::length(glm::cross(offset, camera.forward())), 1e-5f);
    EXPECT_GT(glm::dot(offset, camera.forward()), 0.0f);
    EXPECT_NE(shot.sound, nullptr);
}

TEST(HeldPistol, TiltModeTakesTheRestTiltAtArrivalAndSwaysTheShot) {
    GameRun run;
    basicModule::simulatorOn = true;
    run.input().setAcceleration({0.3f, -0.4f, -0.8f});  // held at a slant when the series starts
    raisePistol(run);
    engine::GameObject& pistol = run.object("uprPistol");
    engine::GameObject& shot = run.object("raschetPuli");
    engine::GameObject& camera = run.object("uprCamera");

    // Held still: only the jitter, 12 x 0.01..0.03 degrees on each axis, stays off the rest tilt.
    run.frames(60, kFrame);
    // Turning the forward axis gives the direction the pistol points in, which avoids the wrap of
    // Euler angles.
    const engine::Vec3 still = pistol.localRotation * engine::Vec3(0, 0, 1);
    // The jitter is 0.12 to 0.36 degrees an axis. Both axes together give about 0.17 to 0.51
    // degrees, which lies between the two bounds.
    EXPECT_LT(angleBetween(still, {0, 0, 1}), 0.6f);
    EXPECT_GT(angleBetween(still, {0, 0, 1}), 0.1f);

    // Tilted 0.5 further on x: the yaw follows minus the reading, 6 degrees; the shot turns with it.
    run.input().setAcceleration({0.8f, -0.4f, -0.8f});
    run.frames(60, kFrame);
    const engine::Vec3 f = pistol.localRotation * engine::Vec3(0, 0, 1);
    const float yaw = glm::degrees(std::atan2(f.x, f.z));
    // 12 times the change of 0.5 is 6 degrees, and the margin of 0.4 covers the jitter of up to
    // 0.36.
    EXPECT_NEAR(yaw, -6.0f, 0.4f);
    EXPECT_NEAR(angleBetween(shot.forward(), camera.forward()), angleBetween(f, {0, 0, 1}), 1e-3f);
}

TEST(HeldPistol, AnAbsurdTiltReadingKeepsTheLastFiniteSway) {
    GameRun run;
    basicModule::simulatorOn = true;
    raisePistol(run);
    engine::GameObject& pistol = run.object("uprPistol");
    run.input().setAcceleration({0.5f, 0.0f, -0.8f});
    run.frames(5, kFrame);
    const engine::Quat swayed = pistol.localRotation;
    run.input().setAcceleration({3e38f, -3e38f, -0.8f});  // twelve times that is beyond any float
    run.frames(10, kFrame);
    // Exact equality: while the reading is unusable even the jitter must not move the pistol.
    EXPECT_EQ(pistol.localRotation, swayed);
    EXPECT_TRUE(std::isfinite(run.object("raschetPuli").forward().x));
    // A sane reading sways it again.
    run.input().setAcceleration({0.0f, 0.0f, -0.8f});
    run.frames(60, kFrame);
    EXPECT_LT(angleBetween(pistol.localRotation * engine::Vec3(0, 0, 1), {0, 0, 1}), 0.6f);
}

TEST(HeldPistol, StickModeHasNoSway) {
    GameRun run;
    run.input().setAcceleration({0.3f, -0.4f, -0.8f});
    raisePistol(run);
    // A change of 0.6 on x, which in tilt mode would turn the pistol by about 7 degrees. It has to
    // differ from the reading at arrival, or a wrongly active sway would go unnoticed.
    run.input().setAcceleration({0.9f, 0.4f, -0.8f});
    run.frames(30, kFrame);
    expectUnturned(run.object("uprPistol").localRotation);
}
