// The splash: 3 s over the screen, then a fade of 1.25 s, apart from everything else.
#include <gtest/gtest.h>

#include <vector>

#include "core/basicModule.h"
#include "menu/menyPlay.h"
#include "support/game_run.h"

namespace {

engine::ScreenPicture& splash(testing_support::GameRun& run) { return *run.object("zastavka").picture; }

}  // namespace

TEST(Splash, HoldsThreeSecondsAndStartsFadingInTheFrameThatReachesThem) {
    testing_support::GameRun run;
    EXPECT_TRUE(splash(run).enabled);
    run.frames(5, 0.5f);
    EXPECT_EQ(splash(run).color.a, 1.0f);
    run.frames(1, 0.5f);
    EXPECT_FLOAT_EQ(splash(run).color.a, 0.6f);
    run.frames(1, 0.5f);
    EXPECT_FLOAT_EQ(splash(run).color.a, 0.2f);
    EXPECT_TRUE(splash(run).enabled);
    run.frames(1, 0.5f);
    EXPECT_EQ(splash(run).color.a, 0.0f);
    EXPECT_FALSE(splash(run).enabled);
}

// One long frame that reaches the end of the fade ends it, from within the fade or from the start.
TEST(Splash, OneLongFrameToTheFadesEndEndsIt) {
    struct Case {
        const char* what;
        std::vector<float> before;  // frame times before the long one
        float last;
    };
    const Case cases[] = {
        {"the fade has begun", {2.5f, 0.5f}, 1.25f},
        {"a first frame of three seconds ends hold and fade at once", {}, 3.0f},
    };
    for (const Case& c : cases) {
        testing_support::GameRun run;
        for (float dt : c.before) run.frames(1, dt);
        ASSERT_TRUE(splash(run).enabled) << c.what;
        run.frames(1, c.last);
        EXPECT_EQ(splash(run).color.a, 0.0f) << c.what;
        EXPECT_FALSE(splash(run).enabled) << c.what;
    }
}

TEST(Splash, APictureStartedDisabledNeverFades) {
    testing_support::GameRun run;
    splash(run).enabled = false;
    run.frames(10, 0.5f);
    EXPECT_EQ(splash(run).color.a, 1.0f);
    EXPECT_FALSE(splash(run).enabled);
}

// The menu enters behind it at once, but while it shows, holding or fading, it takes every press: nothing
// the player cannot see is chosen or started. Once it has gone the same presses act.
TEST(Splash, TheMenuEntersBehindItAndGetsNoPressesUntilItHasGone) {
    testing_support::GameRun run;
    run.frames(1);
    EXPECT_TRUE(splash(run).enabled);
    EXPECT_EQ(basicModule::faza_Game, 1);
    EXPECT_TRUE(menyPlay::sost_Object_New);
    EXPECT_TRUE(run.object("menyPlay").picture->enabled);
    const char* const beneath[] = {"menyMishen6", "menyPistol",       "menyDistance", "menySound",
                                   "menyPolicy",  "menyMarkerMishen", "menyPlay"};
    const auto tapAll = [&] {
        for (const char* n : beneath) run.tap(n);
    };
    const auto untouched = [&](const char* when) {
        EXPECT_EQ(basicModule::tip_Mishen, 1) << when;
        EXPECT_EQ(basicModule::selectPistol, 0) << when;
        EXPECT_EQ(basicModule::fireDistance, 15) << when;
        EXPECT_TRUE(basicModule::soundOn) << when;
        EXPECT_EQ(basicModule::faza_Game, 1) << when;
        EXPECT_TRUE(run.rt().opened.empty()) << when;
        EXPECT_TRUE(run.rt().sounds.empty()) << when;
    };
    tapAll();
    untouched("holding");
    run.frames(12, 0.25f);  // into the fade
    ASSERT_TRUE(splash(run).enabled);
    ASSERT_LT(splash(run).color.a, 1.0f);
    tapAll();
    untouched("fading");

    run.frames(1, 1.25f);
    ASSERT_FALSE(splash(run).enabled);
    run.tap("menyMishen6");
    EXPECT_EQ(basicModule::tip_Mishen, 6);
    run.tap("menyPlay");
    EXPECT_EQ(basicModule::faza_Game, 3);
}

TEST(Splash, AQuestionAskedWhileItShowsIsInFrontAndCanBeAnswered) {
    testing_support::GameRun run;
    run.frames(1);
    run.rt().input().setBackHeld(true);
    run.frames(2);
    run.rt().input().setBackHeld(false);
    ASSERT_TRUE(splash(run).enabled);
    ASSERT_TRUE(basicModule::gameExit);
    const float splashDepth = run.object("zastavka").position().z;
    EXPECT_GT(run.object("maskaZatenen").position().z, splashDepth);
    for (const char* n : {"exitGame", "exitGameNo", "exitGameYes"}) {
        EXPECT_TRUE(run.object(n).text->enabled) << n;
        EXPECT_GT(run.object(n).position().z, run.object("maskaZatenen").position().z) << n;
    }
    // The mask still keeps presses from the menu; the answer takes its own.
    run.tap("menyPlay");
    EXPECT_EQ(basicModule::faza_Game, 1);
    run.tap("exitGameNo");
    EXPECT_FALSE(basicModule::gameExit);
    EXPECT_TRUE(splash(run).enabled);
}

TEST(Splash, CoversTheWholeScreen) {
    testing_support::RunOptions o;
    o.width = 1024;
    o.height = 600;
    testing_support::GameRun run(o);
    const engine::Rect r = *run.rt().screenRect(run.object("zastavka"));
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.width, 1024);
    EXPECT_FLOAT_EQ(r.height, 600);
}
