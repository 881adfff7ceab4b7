// The aiming input: the stick and fire-button zones, the two firing methods, the freeze timer and the
// aim angles, driven by touches as a player gives them.
#include <gtest/gtest.h>

#include "aiming/joyCentr.h"
#include "aiming/joyStrelki.h"
#include "aiming/knFire.h"
#include "aiming_run.h"

using aiming_test::kFrame;
using aiming_test::raisePistol;
using aiming_test::soundsOf;
using testing_support::GameRun;

namespace {

// 800 x 480 screen: pixel positions that land exactly on the zone edges.
struct Pixel {
    float x, y;
};

// One touch going down in one frame and lifted in the next, where it went down unless told otherwise.
void tap(GameRun& run, int id, Pixel down, Pixel up) {
    run.input().touchDown(id, {down.x, down.y});
    run.frames(1, kFrame);
    run.input().touchUp(id, {up.x, up.y});
    run.frames(1, kFrame);
}
void tap(GameRun& run, int id, Pixel at) { tap(run, id, at, at); }

struct ButtonFiring : ::testing::Test {
    GameRun run;
    void SetUp() override {
        basicModule::fireMetod = 1;
        raisePistol(run);
        uprPistol::fazaVistrel = 0;
    }
};

struct ReleaseFiring : ::testing::Test {
    GameRun run;
    void SetUp() override {
        basicModule::fireMetod = 0;
        raisePistol(run);
    }
};

}  // namespace

TEST(AimingControls, ShowOnArrivalOnTheChosenSideWithTheFireButtonOnlyForButtonFiring) {
    struct Case {
        int joyMesto, fireMetod;
        float stickX, buttonX;
        bool button;
    };
    for (const Case& c : {Case{0, 1, 0.8f, 0.15f, true}, Case{1, 1, 0.2f, 0.85f, true}, Case{0, 0, 0.8f, 0.15f, false},
                          Case{1, 0, 0.2f, 0.85f, false}, Case{0, 2, 0.8f, 0.15f, false}}) {
        SCOPED_TRACE(::testing::Message() << "joyMesto " << c.joyMesto << " fireMetod " << c.fireMetod);
        GameRun run;
        basicModule::joyMesto = c.joyMesto;
        basicModule::fireMetod = c.fireMetod;
        EXPECT_FALSE(run.object("joyStrelki").picture->enabled);
        raisePistol(run);
        run.frames(1);
        EXPECT_FLOAT_EQ(upravlenie::nach_PozX, c.stickX);
        EXPECT_FLOAT_EQ(upravlenie::knop_PozX, c.buttonX);
        for (const char* name : {"joyStrelki", "joyCentr"}) {
            engine::GameObject& o = run.object(name);
            EXPECT_TRUE(o.picture->enabled) << name;
            EXPECT_FLOAT_EQ(o.localPosition.x, c.stickX) << name;
            EXPECT_FLOAT_EQ(o.localPosition.y, 0.3f) << name;
        }
        engine::GameObject& button = run.object("knFire");
        EXPECT_EQ(button.picture->enabled, c.button);
        if (c.button) {
            EXPECT_FLOAT_EQ(button.localPosition.x, c.buttonX);
        }

        basicModule::podPistol = false;  // the series is left: the controls go at once
        run.frames(2);
        EXPECT_FALSE(upravlenie::sost_Object_New);
        for (const char* name : {"joyStrelki", "joyCentr", "knFire"}) EXPECT_FALSE(run.object(name).picture->enabled);
    }
}

TEST(AimingControls, PicturesStaySquareOnAWideScreen) {
    testing_support::RunOptions o;
    o.width = 1280;
    o.height = 720;
    GameRun run(o);
    struct Case {
        const char* name;
        engine::Rect rect;
    };
    for (const Case& c :
         {Case{"joyStrelki", {-102.4f, -102.4f, 204.8f, 204.8f}}, Case{"joyCentr", {-78.4f, -78.4f, 156.8f, 156.8f}},
          Case{"knFire", {-76.8f, -76.8f, 153.6f, 153.6f}}}) {
        const engine::Rect& r = run.object(c.name).picture->rect;
        EXPECT_FLOAT_EQ(r.x, c.rect.x) << c.name;
        EXPECT_FLOAT_EQ(r.y, c.rect.y) << c.name;
        EXPECT_FLOAT_EQ(r.width, c.rect.width) << c.name;
        EXPECT_FLOAT_EQ(r.height, c.rect.height) << c.name;
    }
}

TEST(AimingControls, FireButtonLabelFollowsTheLanguageRule) {
    for (const char* language : {"Russian", "Ukrainian", "Belarusian", "English", "German"}) {
        testing_support::RunOptions o;
        o.language = language;
        GameRun run(o);
        basicModule::fireMetod = 1;
        raisePistol(run);
        const bool russian = std::string(language) != "English" && std::string(language) != "German";
        EXPECT_EQ(run.object("knFire").picture->texture->name, russian ? "knFireRus" : "knFireEng") << language;
    }
}

TEST_F(ButtonFiring, TouchDownOnTheTriggerZoneEdgesFires) {
    // The fire button at x 0.15: the zone runs x 0 to 0.3 (0 to 240 px), y 0.1 to 0.55 (48 to 264 px).
    for (Pixel p : {Pixel{0, 144}, Pixel{240, 144}, Pixel{120, 48}, Pixel{120, 264}}) {
        SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
        const size_t before = run.rt().sounds.size();
        const int left = basicModule::kolPatron;
        tap(run, 1, p);
        EXPECT_EQ(soundsOf(run, "shotBeretta", before), 1);
        run.frames(30, kFrame);
        EXPECT_EQ(basicModule::kolPatron, left - 1);
        EXPECT_TRUE(aiming_test::takeShotRequest());
    }
}

TEST_F(ButtonFiring, TouchDownJustOutsideTheTriggerZoneDoesNothing) {
    for (Pixel p : {Pixel{241, 144}, Pixel{120, 47}, Pixel{120, 265}}) {
        tap(run, 1, p);
        EXPECT_EQ(uprPistol::fazaVistrel, 0);
    }
    EXPECT_TRUE(run.rt().sounds.empty());
    EXPECT_EQ(basicModule::kolPatron, 15);
}

TEST_F(ButtonFiring, NoCartridgeLeftOrATouchSlidingInDoesNotFire) {
    run.input().touchDown(1, {400, 144});  // down outside, slides onto the button
    run.frames(1, kFrame);
    run.input().touchMove(1, {120, 144});
    run.frames(1, kFrame);
    run.input().touchUp(1, {120, 144});
    run.frames(1, kFrame);
    EXPECT_EQ(uprPistol::fazaVistrel, 0);

    basicModule::kolPatron = 0;
    tap(run, 1, {120, 144});
    EXPECT_EQ(uprPistol::fazaVistrel, 0);
    EXPECT_TRUE(run.rt().sounds.empty());
}

TEST_F(ButtonFiring, TwoTriggersInOneFrameGiveOneShotAndTwoSounds) {
    run.input().touchDown(1, {100, 150});
    run.input().touchDown(2, {140, 200});
    run.frames(1, kFrame);
    EXPECT_EQ(soundsOf(run, "shotBeretta"), 2);
    run.input().touchUp(1, {100, 150});
    run.input().touchUp(2, {140, 200});
    run.frames(40, kFrame);
    EXPECT_EQ(basicModule::kolPatron, 14);
    EXPECT_TRUE(aiming_test::takeShotRequest());
    EXPECT_EQ(uprGilza15::sost_Object_New, 2) << "the one casing is flying";
    EXPECT_EQ(uprGilza14::sost_Object_New, 0);
}

TEST_F(ButtonFiring, KnobFreezesForAThirdOfASecondAfterATrigger) {
    // Knob up to the top of its travel: the pitch goal is 10.5 at distance 15.
    tap(run, 1, {640, 288});
    ASSERT_FLOAT_EQ(upravlenie::tek_PozY, 0.6f);

    // Fire while a second finger drags the stick down: the knob stays up, the angle keeps rising.
    run.input().touchDown(2, {120, 144});
    run.input().touchDown(3, {640, 48});
    run.frames(1, kFrame);
    const float pitch = upravlenie::tekUgolX;
    for (int i = 0; i < 15; ++i) {
        run.input().touchMove(3, {640, 48 + static_cast<float>(i % 2)});
        run.frames(1, kFrame);
        EXPECT_FLOAT_EQ(upravlenie::tek_PozY, 0.6f) << "frame " << i;
    }
    EXPECT_GT(upravlenie::tekUgolX, pitch);
    EXPECT_FLOAT_EQ(upravlenie::celUgolX, 10.5f);

    // Past 0.3 s the knob follows the finger again.
    run.frames(5, kFrame);
    EXPECT_FLOAT_EQ(upravlenie::tek_PozY, 0.1f);
    EXPECT_LT(upravlenie::celUgolX, 0.0f);
}

TEST_F(ButtonFiring, ConfirmationOpenIgnoresTouchesAndStopsTheFreezeTimer) {
    tap(run, 1, {120, 144});
    basicModule::fireExit = true;
    run.input().touchDown(2, {120, 144});
    run.input().touchDown(3, {700, 200});
    run.frames(40, kFrame);
    EXPECT_EQ(soundsOf(run, "shotBeretta"), 1);
    EXPECT_FLOAT_EQ(upravlenie::tek_PozX, 0.8f);
    run.input().touchUp(2, {120, 144});
    run.input().touchUp(3, {700, 200});
    run.frames(1, kFrame);

    // The no answer: the freeze that was left still holds the knob for the rest of its 0.3 s. A touch that
    // goes down once a frame has seen the question closed is the player's.
    basicModule::fireExit = false;
    run.frames(1, kFrame);
    run.input().touchDown(3, {700, 200});
    run.frames(1, kFrame);
    EXPECT_FLOAT_EQ(upravlenie::tek_PozX, 0.8f);
    run.frames(20, kFrame);
    EXPECT_FLOAT_EQ(upravlenie::tek_PozX, 0.875f);
}

TEST_F(ReleaseFiring, ReleaseInsideTheStickZoneFiresEvenWhenThePressBeganOutside) {
    run.input().touchDown(0, {160, 400});  // outside the zone: above 0.7 and left of 0.5
    run.frames(1, kFrame);
    run.input().touchMove(0, {400, 336});  // onto the zone's left and upper edges
    run.frames(1, kFrame);
    const float knob = upravlenie::tek_PozX, pitch = upravlenie::tekUgolX;
    run.input().touchUp(0, {440, 300});
    run.frames(1, kFrame);
    EXPECT_EQ(soundsOf(run, "shotBeretta"), 1);
    EXPECT_FLOAT_EQ(upravlenie::tek_PozX, knob) << "the release frame moves no knob";
    EXPECT_FLOAT_EQ(upravlenie::tekUgolX, pitch);
}

TEST_F(ReleaseFiring, AHoldCalledOffAsTheWindowLeavesFiresNothingAndTheKnobStaysPut) {
    run.input().touchDown(0, {600, 200});
    run.frames(1, kFrame);
    run.input().touchMove(0, {640, 180});
    run.frames(1, kFrame);
    run.input().cancelTouches();
    run.frames(1, kFrame);
    const float knob = upravlenie::tek_PozX, yaw = upravlenie::tekUgolY;
    // The mouse moves on with no button down: it aims nothing.
    run.input().touchMove(0, {700, 100});
    run.frames(30, kFrame);
    EXPECT_TRUE(run.rt().sounds.empty());
    EXPECT_EQ(uprPistol::fazaVistrel, 0);
    EXPECT_FLOAT_EQ(upravlenie::tek_PozX, knob);
    EXPECT_FLOAT_EQ(upravlenie::tekUgolY, yaw);
    // The next press and release is a shot.
    tap(run, 0, {600, 200});
    EXPECT_EQ(soundsOf(run, "shotBeretta"), 1);
}

TEST_F(ReleaseFiring, ReleaseOutsideTheZoneOrWithAnEmptyMagazineDoesNothing) {
    for (Pixel p : {Pixel{399, 200}, Pixel{600, 337}}) {
        tap(run, 0, {600, 200}, p);
    }
    basicModule::kolPatron = 0;
    tap(run, 0, {600, 200});
    EXPECT_TRUE(run.rt().sounds.empty());
    EXPECT_EQ(uprPistol::fazaVistrel, 0);
}

TEST_F(ReleaseFiring, StickZoneEdgesCountAsInside) {
    // Stick on the right: x from 0.5 (400 px) to past the screen's edge, y from 0 to 0.7 (336 px).
    for (Pixel p : {Pixel{400, 200}, Pixel{800, 200}, Pixel{600, 0}, Pixel{600, 336}}) {
        const size_t before = run.rt().sounds.size();
        tap(run, 0, p);
        EXPECT_EQ(soundsOf(run, "shotBeretta", before), 1) << p.x << "," << p.y;
    }
}

TEST_F(ReleaseFiring, SensitivitySetsHowFastTheAimClosesOnTheGoal) {
    for (float k : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        basicModule::chuvUpr = k;
        upravlenie::tekUgolX = 0;
        run.input().touchDown(0, {640, 288});  // knob to the top: pitch goal 10.5
        run.frames(1, kFrame);
        EXPECT_NEAR(upravlenie::tekUgolX, 10.5f * k * kFrame, 1e-5f) << "sensitivity " << k;
        run.input().touchUp(0, {700, 400});  // lift outside the zone: no shot
        run.frames(1, kFrame);
    }
}

TEST_F(ReleaseFiring, KnobStopsAtTheEdgeOfItsTravelAndTheGoalAtItsLimit) {
    run.input().touchDown(0, {780, 312});  // x 0.975 and y 0.65: past the travel on both axes
    run.frames(1, kFrame);
    EXPECT_FLOAT_EQ(upravlenie::tek_PozX, 0.95f);
    EXPECT_FLOAT_EQ(upravlenie::tek_PozY, 0.6f);
    EXPECT_NEAR(upravlenie::celUgolX, 10.5f, 1e-5f);
    EXPECT_NEAR(upravlenie::celUgolY, 5.25f, 1e-5f);

    // Lifted outside the zone, knob and angles stay off centre.
    run.input().touchUp(0, {780, 400});
    run.frames(10, kFrame);
    EXPECT_FLOAT_EQ(upravlenie::tek_PozX, 0.95f);
    EXPECT_GT(upravlenie::tekUgolY, 0.0f);
}

TEST_F(ReleaseFiring, DistanceTwentyFiveNarrowsTheGoals) {
    basicModule::podPistol = false;
    run.frames(120, kFrame);
    basicModule::fireDistance = 25;
    raisePistol(run);
    run.input().touchDown(0, {780, 0});
    run.frames(1, kFrame);
    EXPECT_NEAR(upravlenie::celUgolX, -7.5f, 1e-5f);
    EXPECT_NEAR(upravlenie::celUgolY, 3.75f, 1e-5f);
}

TEST(AimingInput, AFiringMethodOtherThanZeroOrOneLeavesTheControlsInert) {
    GameRun run;
    basicModule::fireMetod = 2;
    raisePistol(run);
    run.input().touchDown(0, {120, 144});
    run.input().touchDown(1, {640, 288});
    run.frames(1, kFrame);
    run.input().touchUp(0, {120, 144});
    run.input().touchUp(1, {640, 288});
    run.frames(1, kFrame);
    EXPECT_EQ(uprPistol::fazaVistrel, 0);
    EXPECT_FLOAT_EQ(upravlenie::tek_PozY, 0.3f);
    EXPECT_FALSE(run.object("knFire").picture->enabled);
}

TEST(AimingInput, APistolNumberOutsideTheFiveFiresWithoutASound) {
    GameRun run;
    raisePistol(run);
    basicModule::selectPistol = 5;
    tap(run, 0, {600, 200});
    EXPECT_TRUE(run.rt().sounds.empty());
    EXPECT_EQ(basicModule::kolPatron, 14);
}

TEST(AimingInput, EachPistolFiresItsOwnShotAndNoneWithSoundOff) {
    const char* clips[] = {"shotBeretta", "shotLuger", "shotColt", "shotPM", "shotDesert"};
    for (int p = 0; p < 5; ++p) {
        GameRun run;
        basicModule::selectPistol = p;
        raisePistol(run);
        tap(run, 0, {600, 200});
        ASSERT_EQ(run.rt().sounds.size(), 1u);
        EXPECT_EQ(run.rt().sounds[0].clip, clips[p]);
        EXPECT_EQ(run.rt().sounds[0].source, "upravlenie");

        basicModule::soundOn = false;
        tap(run, 0, {600, 200});
        EXPECT_EQ(run.rt().sounds.size(), 1u);
        run.frames(1, kFrame);
        EXPECT_EQ(basicModule::kolPatron, 13) << "the trigger still fired";
    }
}

TEST(AimingInput, EveryZoneEdgeCountsAsInsideOnEitherSideAtAnyWidth) {
    // A touch on the pixel of each edge that lies on the screen fires, and one pixel further out does not:
    // the stick zone with release firing, the fire button's zone with button firing.
    struct Edge {
        double x, y;   // screen fractions
        float dx, dy;  // outward in pixels; none where outside is off the screen
    };
    struct Layout {
        int joyMesto, fireMetod;
        std::vector<Edge> edges;
    };
    const Layout layouts[] = {
        {0, 0, {{0.5, 0.3, -1, 0}, {0.8, 0.0, 0, 0}, {0.8, 0.7, 0, 1}}},  // stick zone x 0.5 to 1.1
        {1, 0, {{0.5, 0.3, 1, 0}, {0.2, 0.0, 0, 0}, {0.2, 0.7, 0, 1}}},   // x -0.1 to 0.5
        {0, 1, {{0.0, 0.3, 0, 0}, {0.3, 0.3, 1, 0}, {0.15, 0.1, 0, -1}, {0.15, 0.55, 0, 1}}},   // trigger x 0 to 0.3
        {1, 1, {{0.7, 0.3, -1, 0}, {1.0, 0.3, 0, 0}, {0.85, 0.1, 0, -1}, {0.85, 0.55, 0, 1}}},  // x 0.7 to 1
    };
    struct Size {
        int w, h;
    };
    // Widths whose edges fall on whole pixels and widths whose edges do not.
    for (Size size : {Size{800, 480}, Size{854, 480}, Size{1280, 768}, Size{1366, 768}})
        for (const Layout& l : layouts) {
            SCOPED_TRACE(::testing::Message()
                         << size.w << "x" << size.h << " joyMesto " << l.joyMesto << " fireMetod " << l.fireMetod);
            testing_support::RunOptions o;
            o.width = size.w;
            o.height = size.h;
            GameRun run(o);
            basicModule::joyMesto = l.joyMesto;
            basicModule::fireMetod = l.fireMetod;
            raisePistol(run);
            for (const Edge& e : l.edges)
                for (bool outside : {false, true}) {
                    if (outside && e.dx == 0 && e.dy == 0) continue;
                    const engine::Vec2 p{static_cast<float>(e.x * size.w) + (outside ? e.dx : 0),
                                         static_cast<float>(e.y * size.h) + (outside ? e.dy : 0)};
                    const size_t before = run.rt().sounds.size();
                    run.input().touchDown(0, p);
                    run.frames(1, kFrame);
                    run.input().touchUp(0, p);
                    run.frames(20, kFrame);  // past the freeze of button firing
                    EXPECT_EQ(soundsOf(run, "shotBeretta", before), outside ? 0 : 1)
                        << e.x << "," << e.y << (outside ? " one pixel out" : "");
                }
        }
}
