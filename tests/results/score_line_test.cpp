// The score line: shown from the series start until the menu entry, its labels and numbers.
#include <gtest/gtest.h>

#include "results/score.h"
#include "results_run.h"

using namespace results_test;
using testing_support::GameRun;

namespace {

// The line rebuilds its text from basicModule's score, time and exercise, and
// score::sost_Object_New decides whether it shows. Some tests reach that flag through the game
// phase, others raise it themselves after the menu entry frame, which would otherwise withdraw it.
// Frames of zero length let the line refresh without adding to the time under test.
engine::ScreenText& line(GameRun& run) { return *run.object("score").text; }

// The start button's part of a series start: the phase machine then shows the line.
void startSeries() {
    basicModule::timeFire = 0.0f;
    basicModule::rezVistrel = 0;
    basicModule::tekScore = 0;
    basicModule::faza_Game = 2;
}

}  // namespace

TEST(ScoreLine, ShownFromTheSeriesStartUntilTheMenuEntry) {
    GameRun run;
    run.frames(2);
    EXPECT_FALSE(line(run).enabled);

    startSeries();
    run.frames(2);
    EXPECT_TRUE(line(run).enabled);
    EXPECT_EQ(line(run).text, "SCORE - 0\nTIME - 0.0");

    basicModule::tekScore = 9;  // a scoring shot
    // One decimal, rounded: 3.26 becomes 3.3, where cutting off would give 3.2.
    basicModule::timeFire = 3.26f;
    run.frames(1, 0.0f);
    EXPECT_EQ(line(run).text, "SCORE - 9\nTIME - 3.3");

    basicModule::faza_Game = 0;
    run.frames(2);
    EXPECT_FALSE(line(run).enabled);
}

TEST(ScoreLine, TheTimeTakesTheDecimalSeparatorOfTheNumberFormat) {
    testing_support::RunOptions o;
    o.decimalSeparator = ",";
    GameRun run(o);
    startSeries();
    run.frames(2);
    basicModule::timeFire = 3.26f;
    run.frames(1, 0.0f);
    EXPECT_EQ(line(run).text, "SCORE - 0\nTIME - 3,3");
}

TEST(ScoreLine, LabelsByExerciseAndLanguage) {
    struct Case {
        const char* language;
        int exercise;
        const char* text;
    };
    // Exercises 1, 2 and 7 count points, 3 to 6 and 8 count hits. Russian, Ukrainian and
    // Belarusian share the Russian labels; German and the lower-case russian fall back to English.
    const Case cases[] = {
        {"English", 1, "SCORE - 12\nTIME - 4.5"},         {"English", 2, "SCORE - 12\nTIME - 4.5"},
        {"English", 7, "SCORE - 12\nTIME - 4.5"},         {"English", 3, "HITS - 12\nTIME - 4.5"},
        {"English", 8, "HITS - 12\nTIME - 4.5"},          {"German", 5, "HITS - 12\nTIME - 4.5"},
        {"Russian", 1, "ОЧКОВ - 12\nВРЕМЯ - 4.5"},        {"Ukrainian", 4, "ПОПАДАНИЙ - 12\nВРЕМЯ - 4.5"},
        {"Belarusian", 6, "ПОПАДАНИЙ - 12\nВРЕМЯ - 4.5"}, {"russian", 6, "HITS - 12\nTIME - 4.5"},
    };
    for (const Case& c : cases) {
        PastMenuEntry run(inLanguage(c.language));
        basicModule::tip_Mishen = c.exercise;
        score::sost_Object_New = true;
        basicModule::tekScore = 12;
        basicModule::timeFire = 4.5f;
        run.frames(1, 0.0f);
        EXPECT_EQ(line(run).text, c.text) << c.language << " " << c.exercise;
    }
}

TEST(ScoreLine, AnExerciseOutsideTheTableLeavesTheText) {
    PastMenuEntry run;
    score::sost_Object_New = true;
    basicModule::tekScore = 5;
    run.frames(1, 0.0f);
    // Fixes the text that must survive; without it the checks below could pass on a line that was
    // never written.
    ASSERT_EQ(line(run).text, "SCORE - 5\nTIME - 0.0");
    for (int exercise : {0, 9, -1}) {
        basicModule::tip_Mishen = exercise;
        // The score changes too, so a text rebuilt under any label would show 6 instead of 5.
        basicModule::tekScore = 6;
        run.frames(1, 0.0f);
        EXPECT_EQ(line(run).text, "SCORE - 5\nTIME - 0.0") << exercise;
        // Only the text update is skipped; the line itself stays on screen.
        EXPECT_TRUE(line(run).enabled);
    }
}

TEST(ScoreLine, FontScalesWithTheScreenWidth) {
    // The size is 30 at a width of 800 and grows in proportion, as a whole number: 30 x 854 / 800
    // = 32.025 gives 32.
    const std::pair<int, int> cases[] = {{800, 30}, {854, 32}, {1280, 48}, {400, 15}};
    for (const auto& [width, size] : cases) {
        testing_support::RunOptions o;
        o.width = width;
        GameRun run(o);
        EXPECT_EQ(line(run).fontSize, size) << width;
    }
}
