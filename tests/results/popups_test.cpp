// The points and penalty popups: shown at 0.6 of the screen height, rising, withdrawing themselves.
#include <gtest/gtest.h>

#include <climits>

#include "results/rezKovboy.h"
#include "results/rezultat.h"
#include "results_run.h"

using namespace results_test;
using testing_support::GameRun;

namespace {

// To show a popup, a test raises its static sost_Object_New, sets basicModule::rezVistrel where
// the text matters, runs frames of a chosen length and then reads the text element and the height.
// The runs are PastMenuEntry, because the menu entry phase of the first frame withdraws the points
// popup and would undo an earlier request. Expected heights follow from a start at 0.6 and a rise
// of 0.4 a second.
engine::GameObject& points(GameRun& run) { return run.object("rezultat"); }
engine::GameObject& penalty(GameRun& run) { return run.object("rezKovboy"); }
float height(engine::GameObject& o) { return o.position().y; }

void putHeight(engine::GameObject& o, float h) {
    engine::Vec3 p = o.position();
    p.y = h;
    o.setPosition(p);
}

}  // namespace

TEST(Popups, APointsPopupShowsThePointsAndRises) {
    PastMenuEntry run;
    EXPECT_FALSE(points(run).text->enabled);
    basicModule::rezVistrel = 10;
    rezultat::sost_Object_New = true;
    run.frames(1, 0.5f);
    EXPECT_TRUE(points(run).text->enabled);
    EXPECT_EQ(points(run).text->text, "+10");
    EXPECT_FLOAT_EQ(height(points(run)), 0.8f);  // 0.6 and 0.4 x 0.5 s
    run.frames(1, 0.25f);
    EXPECT_FLOAT_EQ(height(points(run)), 0.9f);
}

TEST(Popups, PointsAreShownWithoutTheirSign) {
    // The plus sign is fixed and the magnitude follows it. The magnitude of INT_MIN does not fit
    // in an int, so that case needs a wider or unsigned negation.
    const std::pair<int, const char*> cases[] = {{7, "+7"}, {0, "+0"}, {-5, "+5"}, {INT_MIN, "+2147483648"}};
    for (const auto& [value, text] : cases) {
        PastMenuEntry run;
        basicModule::rezVistrel = value;
        rezultat::sost_Object_New = true;
        run.frames(1);
        EXPECT_EQ(points(run).text->text, text);
    }
}

TEST(Popups, AtExactlyTheTopItRisesOneMoreFrame) {
    PastMenuEntry run;
    rezKovboy::sost_Object_New = true;
    run.frames(1);
    putHeight(penalty(run), 1.1f);
    // A frame of zero length adds no height, so the popup compares exactly 1.1 with its limit and
    // must stay raised.
    run.frames(1, 0.0f);  // at 1.1, not above
    EXPECT_TRUE(rezKovboy::sost_Object_New);

    // The rise comes before the comparison: 1.1 + 0.4 x 0.01 = 1.104 drops the flag in this same
    // frame, while the text is hidden only in the next one.
    run.frames(1, 0.01f);  // above: withdrawn, still on screen for this frame
    EXPECT_FALSE(rezKovboy::sost_Object_New);
    EXPECT_TRUE(penalty(run).text->enabled);
    EXPECT_EQ(penalty(run).text->text, "-1");

    run.frames(1, 0.01f);
    EXPECT_FALSE(penalty(run).text->enabled);
    EXPECT_FLOAT_EQ(height(penalty(run)), 0.6f);
}

TEST(Popups, ARiseEndsAfterAboutOneAndAQuarterSeconds) {
    PastMenuEntry run;
    rezultat::sost_Object_New = true;
    int shown = 0;
    // The test for i == 0 lets the loop start while the text is still hidden; the bound of 100
    // ends it if the popup never withdraws.
    for (int i = 0; i < 100 && (i == 0 || points(run).text->enabled); ++i) {
        run.frames(1, 0.05f);
        if (points(run).text->enabled) ++shown;
    }
    // From 0.6 to 1.1 at 0.02 a frame takes 25 frames; the range leaves room for float rounding at
    // the limit.
    EXPECT_GE(shown, 25);
    EXPECT_LE(shown, 27);
    EXPECT_FALSE(points(run).text->enabled);
}

TEST(Popups, ANewScoringShotWhileRisingKeepsTheHeight) {
    PastMenuEntry run;
    basicModule::rezVistrel = 8;
    rezultat::sost_Object_New = true;
    run.frames(1, 0.5f);
    ASSERT_FLOAT_EQ(height(points(run)), 0.8f);
    basicModule::rezVistrel = 6;
    rezultat::sost_Object_New = true;  // raised again before the popup saw a withdrawal
    run.frames(1, 0.25f);
    EXPECT_EQ(points(run).text->text, "+6");
    // The rise goes on from 0.8 by 0.4 x 0.25; a restart from 0.6 would give 0.7.
    EXPECT_FLOAT_EQ(height(points(run)), 0.9f);
}

TEST(Popups, AWithdrawalHidesAtAnyHeightAndTheNextShowStartsLow) {
    PastMenuEntry run;
    rezultat::sost_Object_New = true;
    run.frames(1, 0.5f);
    rezultat::sost_Object_New = false;  // the next shot's firing phase 1
    run.frames(1, 0.5f);
    EXPECT_FALSE(points(run).text->enabled);
    EXPECT_FLOAT_EQ(height(points(run)), 0.6f);
    rezultat::sost_Object_New = true;
    run.frames(1, 0.25f);
    // 0.6 + 0.4 x 0.25: neither the earlier rise nor the half second spent hiding counts.
    EXPECT_FLOAT_EQ(height(points(run)), 0.7f);
}

TEST(Popups, TheMenuEntryHidesThePointsButNotThePenalty) {
    PastMenuEntry run;
    basicModule::faza_Game = 3;
    rezultat::sost_Object_New = true;
    rezKovboy::sost_Object_New = true;
    run.frames(1, 0.1f);
    basicModule::faza_Game = 0;
    run.frames(2, 0.1f);
    EXPECT_FALSE(points(run).text->enabled);
    EXPECT_TRUE(penalty(run).text->enabled);
    // The penalty still withdraws by itself; 40 frames of 0.1 s are far more than its rise needs.
    for (int i = 0; i < 40 && penalty(run).text->enabled; ++i) run.frames(1, 0.1f);
    EXPECT_FALSE(penalty(run).text->enabled);
}

TEST(Popups, FontsScaleWithTheScreenWidth) {
    testing_support::RunOptions o;
    o.width = 854;
    PastMenuEntry run(o);
    EXPECT_EQ(points(run).text->fontSize, 42);
    EXPECT_EQ(penalty(run).text->fontSize, 42);
}
