// The best-result line: the record pair of the chosen combination, in either language.
#include <gtest/gtest.h>

#include "core/basicModule.h"
#include "core/records.h"
#include "menu/hightScore.h"
#include "menu_run.h"

using core::RecordTable;
using menu_test::MenuRun;

namespace {

std::string lineOf(MenuRun& run) { return run.object("hightScore").text->text; }

}  // namespace

TEST(BestResult, EveryCombinationShowsItsOwnPair) {
    MenuRun run;
    // Every pair distinct: score 1000 + its index, time a tenth of the index.
    for (int pistol = 0; pistol < 5; ++pistol)
        for (bool far : {false, true})
            for (int exercise = 1; exercise <= 8; ++exercise)
                for (bool tilt : {false, true}) {
                    const int i = RecordTable::scoreIndex(pistol, far, exercise, tilt);
                    basicModule::records.score(i) = 1000 + i;
                    // The extra 0.04 keeps the time clear of a tenth's edge, so float error cannot
                    // change the printed digit: index 37 stores about 3.74 and shows 3.7. Times
                    // sit kTimeOffset entries after their scores in the same index space.
                    basicModule::records.time(i + RecordTable::kTimeOffset) = static_cast<float>(i) / 10.0f + 0.04f;
                }
    // A second pass, begun only when the whole table is filled, so a line that picks the wrong
    // pair shows another pair's numbers instead of zeros.
    for (int pistol = 0; pistol < 5; ++pistol)
        for (bool far : {false, true})
            for (int exercise = 1; exercise <= 8; ++exercise)
                for (bool tilt : {false, true}) {
                    basicModule::selectPistol = pistol;
                    basicModule::fireDistance = far ? 25 : 15;
                    basicModule::tip_Mishen = exercise;
                    basicModule::simulatorOn = tilt;
                    // The settings are plain variables, so a frame has to run before the line
                    // reflects them.
                    run.frames(1);
                    const int i = RecordTable::scoreIndex(pistol, far, exercise, tilt);
                    const bool points = exercise == 1 || exercise == 2 || exercise == 7;
                    // Built from integers to keep the expected text free of float formatting: 37
                    // gives "3" and "7", joined as 3.7.
                    const std::string tenths = std::to_string(i / 10) + "." + std::to_string(i % 10);
                    EXPECT_EQ(lineOf(run),
                              std::string(points ? "THE BEST RESULT:  SCORE - " : "THE BEST RESULT:  HITS - ") +
                                  std::to_string(1000 + i) + "  TIME - " + tenths)
                        << RecordTable::key(i);
                }
}

TEST(BestResult, ANeverPlayedCombinationShowsZeros) {
    MenuRun run;
    EXPECT_EQ(lineOf(run), "THE BEST RESULT:  SCORE - 0  TIME - 0.0");
    basicModule::tip_Mishen = 5;
    run.frames(1);
    EXPECT_EQ(lineOf(run), "THE BEST RESULT:  HITS - 0  TIME - 0.0");
}

TEST(BestResult, RussianTextsAndTheLanguageRule) {
    // The match is exact and case-sensitive: "Russian" selects the Russian text, "russian" the
    // English one.
    const std::pair<const char*, bool> cases[] = {{"Russian", true},  {"Ukrainian", true}, {"Belarusian", true},
                                                  {"russian", false}, {"", false},         {"French", false}};
    for (const auto& [language, russian] : cases) {
        testing_support::RunOptions o;
        o.language = language;
        MenuRun run(o);
        basicModule::records.score(RecordTable::scoreIndex(0, false, 3, false)) = 14;
        // 23.46 must appear as 23.5, which shows that the time is rounded to one decimal and not
        // cut off.
        basicModule::records.time(RecordTable::scoreIndex(0, false, 3, false) + RecordTable::kTimeOffset) = 23.46f;
        basicModule::tip_Mishen = 3;
        run.frames(1);
        EXPECT_EQ(lineOf(run), russian ? "ЛУЧШИЙ РЕЗУЛЬТАТ:  ПОПАДАНИЙ - 14  ВРЕМЯ - 23.5"
                                       : "THE BEST RESULT:  HITS - 14  TIME - 23.5")
            << language;
        basicModule::tip_Mishen = 7;
        run.frames(1);
        // rfind with position 0 can match only at the start, so this checks the prefix and leaves
        // the numbers open. Exercise 7 switches the label from hits to points within the same run.
        EXPECT_EQ(lineOf(run).rfind(russian ? "ЛУЧШИЙ РЕЗУЛЬТАТ:  ОЧКОВ - " : "THE BEST RESULT:  SCORE - ", 0), 0u)
            << language;
    }
}

TEST(BestResult, TheTimeTakesTheDecimalSeparatorOfTheNumberFormat) {
    testing_support::RunOptions o;
    o.language = "Russian";
    // The separator is set apart from the language; the Russian case above, which leaves it at its
    // default, prints a point.
    o.decimalSeparator = ",";
    MenuRun run(o);
    basicModule::records.time(RecordTable::scoreIndex(0, false, 1, false) + RecordTable::kTimeOffset) = 23.46f;
    run.frames(1);
    EXPECT_EQ(lineOf(run), "ЛУЧШИЙ РЕЗУЛЬТАТ:  ОЧКОВ - 0  ВРЕМЯ - 23,5");
}

TEST(BestResult, ThePistolButtonSwitchesToThePairWithItsDigit) {
    MenuRun run;
    basicModule::records.score(*RecordTable::indexOf("ochki_1A1")) = 88;
    basicModule::records.time(*RecordTable::indexOf("time_1A1")) = 9.0f;
    // The tap alone must move the selection from the first pistol to the next and refresh the
    // line; no extra frame is requested here.
    run.tap("menyPistol");
    EXPECT_EQ(lineOf(run), "THE BEST RESULT:  SCORE - 88  TIME - 9.0");
}

TEST(BestResult, AnyDistanceButFifteenShowsTheFarPair) {
    MenuRun run;
    basicModule::records.score(*RecordTable::indexOf("ochki2_1A")) = 31;
    // 20 is neither of the two distances used above, yet it must select the far pair, so only 15
    // counts as near.
    basicModule::fireDistance = 20;
    run.frames(1);
    EXPECT_EQ(lineOf(run), "THE BEST RESULT:  SCORE - 31  TIME - 0.0");
}

TEST(BestResult, NoPairKeepsTheTextAndAHiddenLineBuildsNothing) {
    MenuRun run;
    const std::string before = lineOf(run);
    // The unary plus turns each captureless lambda into a function pointer; without it the two
    // would have different types and could not share one braced list.
    for (auto set : {+[] { basicModule::tip_Mishen = 0; }, +[] { basicModule::selectPistol = 5; }}) {
        // Both selections are made valid again first, so each round tests a single out-of-range
        // value.
        basicModule::tip_Mishen = 1;
        basicModule::selectPistol = 0;
        set();
        // Changes the pair shown at the start, so a line that fell back to index 0 would read 5
        // and differ from the saved text.
        basicModule::records.score(0) = 5;
        run.frames(1);
        EXPECT_EQ(lineOf(run), before);
        basicModule::records.score(0) = 0;
    }
    basicModule::tip_Mishen = 1;
    basicModule::selectPistol = 0;
    hightScore::sost_Object_New = false;
    // Lets the hiding take effect before the record changes; otherwise the next frame could still
    // build the line with 77.
    run.frames(1);
    basicModule::records.score(0) = 77;
    run.frames(1);
    EXPECT_FALSE(run.shown("hightScore"));
    EXPECT_EQ(lineOf(run), before);
    // Showing the line again must pick up the 77 stored while it was hidden, with no further
    // change to the record or the selection.
    hightScore::sost_Object_New = true;
    run.frames(1);
    EXPECT_TRUE(run.shown("hightScore"));
    EXPECT_EQ(lineOf(run), "THE BEST RESULT:  SCORE - 77  TIME - 0.0");
}

TEST(BestResult, FontSizeFollowsTheScreenWidth) {
    // From 800 to 1920 the width grows 2.4 times and the size goes from 22 to 52, nearly the same
    // factor, in whole numbers. Height stays at 600 throughout, so the width alone accounts for
    // the difference.
    const std::pair<int, int> cases[] = {{800, 22}, {1024, 28}, {1280, 35}, {1920, 52}};
    for (const auto& [width, size] : cases) {
        testing_support::RunOptions o;
        o.width = width;
        o.height = 600;
        MenuRun run(o);
        EXPECT_EQ(run.object("hightScore").text->fontSize, size) << width;
    }
}
