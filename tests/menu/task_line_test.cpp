// The task line: announced when the exercise changes, held 2 s, faded over 1 s.
#include <gtest/gtest.h>

#include "core/basicModule.h"
#include "menu/helpMishen.h"
#include "menu_run.h"

using menu_test::MenuRun;

namespace {

// Steps the game by chosen frame times and reads the text and alpha of the task line after each
// step. Alpha 1 means the line is held, a lower value that it is fading, and 0 that it has gone. A
// change of tip_Mishen to another exercise from 1 to 8 sets the new text and restarts the hold in
// the next frame step. Tests that time the first announcement use freshRun, because the first
// frame already counts towards the 2 s hold.
float alphaOf(MenuRun& run) { return run.object("helpMishen").text->color.a; }

// A run whose first frame has the given frame time; the first frame step announces the stored exercise.
std::unique_ptr<testing_support::GameRun> freshRun(float firstFrame, const testing_support::RunOptions& o = {}) {
    auto run = std::make_unique<testing_support::GameRun>(o);
    run->frames(1, firstFrame);
    return run;
}

}  // namespace

TEST(TaskLine, HalfSecondFramesHoldThreeStepsAndFadeInTwo) {
    auto run = freshRun(0.5f);
    engine::ScreenText& t = *run->object("helpMishen").text;
    EXPECT_EQ(t.text, "SHOOT THE TEN");
    std::vector<float> alphas{t.color.a};
    for (int i = 0; i < 5; ++i) {
        run->frames(1, 0.5f);
        alphas.push_back(t.color.a);
    }
    // The first frame leaves 1.5 s of hold and the next two leave 1 and 0.5. The fourth uses up
    // the hold and at once fades by its full 0.5 s, and the fifth ends the fade.
    EXPECT_EQ(alphas, (std::vector<float>{1, 1, 1, 0.5f, 0, 0}));
}

TEST(TaskLine, ALongFrameSpendsItsWholeTimeOnTheFadeToo) {
    auto run = freshRun(0.85f);  // 1.15 s of hold left
    engine::ScreenText& t = *run->object("helpMishen").text;
    EXPECT_EQ(t.color.a, 1.0f);
    run->frames(1, 1.5f);
    // If just the 0.35 s left over from the hold went to the fade, alpha would be 0.65; the whole
    // 1.5 s takes it to 0.
    EXPECT_EQ(t.color.a, 0.0f);
}

TEST(TaskLine, AnotherExerciseRestartsTheAnnouncementTheSameOneDoesNot) {
    MenuRun run;
    run.frames(200);  // the first announcement has faded
    EXPECT_EQ(alphaOf(run), 0.0f);
    run.tap("menyMishen1");  // the chosen one
    EXPECT_EQ(alphaOf(run), 0.0f);
    run.tap("menyMishen5");
    EXPECT_EQ(run.object("helpMishen").text->text, "DUEL ! SHOTS BEFORE");
    EXPECT_EQ(alphaOf(run), 1.0f);
    run.frames(150, 0.01f);  // 1.5 s into the hold
    run.tap("menyMishen4");
    EXPECT_EQ(run.object("helpMishen").text->text, "EXTINGUISN ALL CANDLES");
    EXPECT_EQ(alphaOf(run), 1.0f);
    run.frames(1, 1.9f);
    // With 1.5 s of the earlier hold already spent, another 1.9 s would have begun the fade; still
    // being at 1 shows that the hold started afresh.
    EXPECT_EQ(alphaOf(run), 1.0f);
}

TEST(TaskLine, AnExerciseOutsideOneToEightAnnouncesNothing) {
    auto run = freshRun(0.5f);
    engine::ScreenText& t = *run->object("helpMishen").text;
    basicModule::tip_Mishen = 0;
    run->frames(1, 0.5f);
    EXPECT_EQ(t.text, "SHOOT THE TEN");
    EXPECT_EQ(t.color.a, 1.0f);  // the hold runs on
    // Two frames have used 1 s of the hold; these four use up the other second and then fade the
    // line out.
    run->frames(4, 0.5f);
    EXPECT_EQ(t.color.a, 0.0f);
    basicModule::tip_Mishen = 1;  // back to the one announced last
    run->frames(1, 0.5f);
    // The 0 in between was not remembered as an announcement, so going back to 1 is no change.
    EXPECT_EQ(t.color.a, 0.0f);
}

TEST(TaskLine, EveryTaskInBothLanguages) {
    const char* rus[] = {"СТРЕЛЯЙ В ДЕСЯТКУ",      "СТРЕЛЯЙ В ЦЕНТР", "СБЕЙ ВСЕ БАНКИ",        "ПОГАСИ ВСЕ СВЕЧИ",
                         "ДУЭЛЬ ! СТРЕЛЯЙ ПЕРВЫМ", "РАЗБЕЙ БУТЫЛКУ",  "ПОПАДИ В ЦЕНТР ШАРИКА", "ПОПАДИ В МУХУ"};
    const char* eng[] = {
        "SHOOT THE TEN",       "SHOOT THE CENTER", "SHOOT DOWN ALL THE CANS",        "EXTINGUISN ALL CANDLES",
        "DUEL ! SHOTS BEFORE", "BREAK THE BOTTLE", "HIT THE CENTER OF THE AIR BALL", "HIT THE FLY"};
    for (const char* language : {"Ukrainian", "English"}) {
        testing_support::RunOptions o;
        o.language = language;
        MenuRun run(o);
        for (int n = 1; n <= 8; ++n) {
            // One frame is enough for each text, since a new exercise replaces the line without
            // waiting for the last hold to end.
            basicModule::tip_Mishen = n;
            run.frames(1);
            EXPECT_EQ(run.object("helpMishen").text->text, language[0] == 'U' ? rus[n - 1] : eng[n - 1]);
        }
    }
}

TEST(TaskLine, OnlyTheAlphaIsEverWritten) {
    MenuRun run;
    engine::ScreenText& t = *run.object("helpMishen").text;
    // A copy, while t is a reference, so the later comparison sees any change to the colour.
    const engine::Color rgb = t.color;
    run.tap("menyMishen2");
    run.frames(200);
    EXPECT_EQ(t.color.r, rgb.r);
    EXPECT_EQ(t.color.g, rgb.g);
    EXPECT_EQ(t.color.b, rgb.b);
}

TEST(TaskLine, TheShowRequestOnlySwitchesTheText) {
    auto run = freshRun(0.5f);
    engine::ScreenText& t = *run->object("helpMishen").text;
    EXPECT_TRUE(t.enabled);
    // Hiding does not stop the line from following the exercise, so it has the right text when
    // shown again.
    helpMishen::sost_Object_New = false;
    basicModule::tip_Mishen = 6;
    run->frames(1, 0.5f);
    EXPECT_FALSE(t.enabled);
    EXPECT_EQ(t.text, "BREAK THE BOTTLE");  // announced all the same, while hidden
}

TEST(TaskLine, FontSizeFollowsTheScreenWidth) {
    // The size is the width divided by 40 and cut to a whole number: 1024 gives 25.6, which
    // becomes 25, not 26.
    const std::pair<int, int> cases[] = {{800, 20}, {1024, 25}, {1920, 48}};
    for (const auto& [width, size] : cases) {
        testing_support::RunOptions o;
        o.width = width;
        MenuRun run(o);
        EXPECT_EQ(run.object("helpMishen").text->fontSize, size) << width;
    }
}
