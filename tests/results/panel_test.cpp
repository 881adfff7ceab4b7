// The results panel: its delay, the star rating and comment, the text's lines and the dismissal press.
#include <gtest/gtest.h>

#include "results/rating.h"
#include "results_run.h"

using namespace results_test;
using testing_support::GameRun;

// Four steps of 0.25 add up to exactly 1.0 in binary floating point, so this pins a strict
// comparison: the panel stays off at one second and appears with the next millisecond. A score of
// 100 falls into 71 to 110, which is three stars.
TEST(ResultsPanel, ADelayOfExactlyOneSecondDoesNotEvaluate) {
    GameRun run;
    emptyMagazine(100, 12.0f);
    run.frames(4, 0.25f);  // exactly 1.0 s
    EXPECT_FALSE(panelPicture(run).enabled);
    EXPECT_FALSE(panelText(run).enabled);
    EXPECT_EQ(panelText(run).text, "");

    run.frames(1, 0.001f);
    EXPECT_TRUE(panelPicture(run).enabled);
    EXPECT_TRUE(panelText(run).enabled);
    EXPECT_EQ(panelPicture(run).texture->name, starPicture(3));
}

// The press and its release both fall inside the delay, which ends at exactly 1.0 s and so has not
// run out. The phase and the pause must stay, with no click, and the press must not be kept for
// later.
TEST(ResultsPanel, APressDuringTheDelayDoesNothing) {
    GameRun run;
    emptyMagazine(40, 12.0f);
    run.frames(1, 0.5f);
    run.pointerDown(0.5f, 0.5f);
    run.frames(1, 0.25f);
    run.pointerUp(0.5f, 0.5f);
    run.frames(1, 0.25f);  // 1.0 s in all
    EXPECT_FALSE(panelShown(run));
    EXPECT_EQ(basicModule::faza_Game, 3);
    EXPECT_TRUE(basicModule::pauzaRezult);
    EXPECT_TRUE(run.rt().sounds.empty());
}

// Every range of the rating table, both of its ends, for every pistol and both target groups.
TEST(ResultsPanel, EveryRangeEndOfTheRatingTable) {
    // Each range starts one above the end of the range before it, and the first starts at 1, so
    // the five upper ends describe the whole row. A score of 0 stands apart and gets no star.
    struct Row {
        int pistol;
        int exercise;  // 1 points, 3 hits
        int ends[5];   // the highest score of 1..5 stars
    };
    const Row rows[] = {
        {0, 1, {30, 70, 110, 149, 150}}, {0, 3, {3, 7, 11, 14, 15}},   {1, 1, {16, 36, 57, 79, 80}},
        {1, 3, {1, 3, 5, 7, 8}},         {2, 1, {14, 32, 50, 69, 70}}, {2, 3, {1, 2, 4, 6, 7}},
        {3, 1, {16, 36, 57, 79, 80}},    {3, 3, {1, 3, 5, 7, 8}},      {4, 1, {16, 36, 59, 89, 90}},
        {4, 3, {1, 3, 6, 8, 9}},
    };
    const char* comments[] = {"PRACTICE AND EVERYTHING WILL TURN OUT.",
                              "BE ATTENTIVE AND THE RESULT WILL BE IMPROVED.",
                              "NOT BAD FOR A BEGINNER.",
                              "YOU SHOOT GOOD.",
                              "VERY GOOD.",
                              "BEST RESULT !"};
    for (const Row& row : rows) {
        // For the first row this yields 0, then 1 and 30, 31 and 70, 71 and 110, 111 and 149, and
        // 150 twice, since its last range holds a single score.
        std::vector<std::pair<int, int>> cases = {{0, 0}};  // score, stars
        int low = 1;
        for (int stars = 1; stars <= 5; ++stars) {
            cases.push_back({low, stars});
            cases.push_back({row.ends[stars - 1], stars});
            low = row.ends[stars - 1] + 1;
        }
        for (const auto& [points, stars] : cases) {
            GameRun run;
            basicModule::selectPistol = row.pistol;
            basicModule::tip_Mishen = row.exercise;
            const std::string text = rated(run, points);
            const auto shown = lines(text);
            ASSERT_FALSE(shown.empty());
            // Only the first line is compared, because a score that sets a record adds a line of
            // its own after the comment.
            EXPECT_EQ(shown.front(), comments[stars])
                << "pistol " << row.pistol << " exercise " << row.exercise << " score " << points;
            EXPECT_EQ(panelPicture(run).texture->name, starPicture(stars)) << "score " << points;
        }
        // The full score must equal the top of the five-star range, which ties that function to
        // the same table.
        EXPECT_EQ(results::fullScore(row.pistol, row.exercise), row.ends[4]);
    }
}

TEST(ResultsPanel, ZeroStarCommentByGroupAndLanguage) {
    struct Case {
        const char* language;
        int exercise;
        const char* comment;
    };
    // The Russian text ends with a full stop for exercises 1, 2 and 7 and without one for the
    // others listed. Ukrainian and Belarusian get Russian as well, while "russian" in lower case
    // falls back to English, so the name is matched with its case.
    const Case cases[] = {
        {"Russian", 1, "ТРЕНИРУЙТЕСЬ И ВСЕ ПОЛУЧИТСЯ."},
        {"Russian", 2, "ТРЕНИРУЙТЕСЬ И ВСЕ ПОЛУЧИТСЯ."},
        {"Russian", 7, "ТРЕНИРУЙТЕСЬ И ВСЕ ПОЛУЧИТСЯ."},
        {"Ukrainian", 3, "ТРЕНИРУЙТЕСЬ И ВСЕ ПОЛУЧИТСЯ"},
        {"Belarusian", 4, "ТРЕНИРУЙТЕСЬ И ВСЕ ПОЛУЧИТСЯ"},
        {"Russian", 5, "ТРЕНИРУЙТЕСЬ И ВСЕ ПОЛУЧИТСЯ"},
        {"Russian", 6, "ТРЕНИРУЙТЕСЬ И ВСЕ ПОЛУЧИТСЯ"},
        {"Russian", 8, "ТРЕНИРУЙТЕСЬ И ВСЕ ПОЛУЧИТСЯ"},
        {"English", 1, "PRACTICE AND EVERYTHING WILL TURN OUT."},
        {"russian", 3, "PRACTICE AND EVERYTHING WILL TURN OUT."},
    };
    for (const Case& c : cases) {
        GameRun run(inLanguage(c.language));
        basicModule::tip_Mishen = c.exercise;
        const auto shown = lines(rated(run, 0));
        // A score of 0 sets no record, so just the comment and the prompt remain.
        ASSERT_EQ(shown.size(), 2u) << c.language;
        EXPECT_EQ(shown[0], c.comment) << c.language << " " << c.exercise;
        // The English comment starts with a Latin P and the Russian ones do not, so the first byte
        // is enough to tell which prompt to expect.
        const bool russian = c.comment[0] != 'P';
        EXPECT_EQ(shown[1], russian ? "НАЖМИТЕ ДЛЯ ПРОДОЛЖЕНИЯ" : "TAP TO CONTINUE");
    }
}

TEST(ResultsPanel, RussianCommentsForEveryRating) {
    // One score from each range of the points row that ends at 30, 70, 110, 149 and 150, so the
    // cases run from one star to five.
    const std::pair<int, const char*> cases[] = {
        {20, "БУДЬТЕ ВНИМАТЕЛЬНЕЕ И РЕЗУЛЬТАТ УЛУЧШИТЬСЯ."},
        {50, "НЕПЛОХО ДЛЯ НОВИЧКА."},
        {100, "ВЫ ХОРОШО СТРЕЛЯЕТЕ."},
        {140, "ОЧЕНЬ ХОРОШО."},
        {150, "ОТЛИЧНЫЙ РЕЗУЛЬТАТ !"},
    };
    for (const auto& [points, comment] : cases) {
        GameRun series(inLanguage("Russian"));
        const auto shown = lines(rated(series, points));
        ASSERT_EQ(shown.size(), 3u);  // a first score over a never beaten record adds its line
        EXPECT_EQ(shown[0], comment);
        EXPECT_EQ(shown[1], "ПОЗДРАВЛЯЮ! ЭТО НОВЫЙ РЕКОРД !");
    }
}

// The score is read when the panel evaluates, not when the magazine empties, and not afterwards.
TEST(ResultsPanel, TheScoreIsReadAtTheEvaluation) {
    GameRun run;
    // The three scores are far apart on purpose: 20 would give one star, 150 gives five and 10
    // would give one again, so the comment shows which moment the score was read at.
    emptyMagazine(20, 9.0f);
    run.frames(2, 0.25f);
    basicModule::tekScore = 150;  // a change during the delay counts
    ASSERT_GT(framesUntilPanel(run), 0);
    EXPECT_EQ(lines(panelText(run).text).front(), "BEST RESULT !");
    basicModule::tekScore = 10;
    run.frames(3);
    EXPECT_EQ(lines(panelText(run).text).front(), "BEST RESULT !");
    EXPECT_EQ(panelPicture(run).texture->name, starPicture(5));
}

TEST(ResultsPanel, AnyPressReturnsToTheMenuWithAClick) {
    for (bool sound : {true, false}) {
        GameRun run;
        basicModule::soundOn = sound;
        emptyMagazine(60, 20.0f);
        ASSERT_GT(framesUntilPanel(run), 0);
        run.frames(3);
        EXPECT_TRUE(panelShown(run));  // it waits for the press

        run.pointerDown(0.03f, 0.04f);  // far from the panel
        run.frames(1);
        EXPECT_EQ(basicModule::podPistol, false);
        EXPECT_FALSE(basicModule::pauzaRezult);
        EXPECT_NE(basicModule::faza_Game, 3);  // 0, or already the menu if the core ran after the panel
        size_t clicks = 0;
        // Other objects may play sounds in the same frame, so the clicks are counted by their
        // source.
        for (const auto& s : run.rt().sounds)
            if (s.source == "rezultatStrelb") {
                EXPECT_EQ(s.clip, "results_click");
                ++clicks;
            }
        EXPECT_EQ(clicks, sound ? 1u : 0u);

        run.pointerUp(0.03f, 0.04f);
        run.frames(1);
        // The press ends the pause in its own frame, but the picture and the text go off one frame
        // later.
        EXPECT_FALSE(panelPicture(run).enabled);
        EXPECT_FALSE(panelText(run).enabled);
        EXPECT_EQ(basicModule::faza_Game, 1);  // the core has entered the menu
    }
}

TEST(ResultsPanel, APressInTheFrameItShowsDismissesItAtOnce) {
    GameRun run;
    emptyMagazine(60, 20.0f);
    // These frames bring the delay to exactly 1.0 s, still without a panel. The pointer then goes
    // down before the fifth frame, so that frame both shows the panel and handles the press. The
    // picture is still up after it and goes with the next one.
    run.frames(4, 0.25f);
    run.pointerDown(0.5f, 0.5f);
    run.frames(1, 0.25f);  // evaluates, shows and is dismissed
    EXPECT_TRUE(panelShown(run));
    EXPECT_FALSE(basicModule::pauzaRezult);
    EXPECT_EQ(run.rt().sounds.size(), 1u);
    run.frames(1);
    EXPECT_FALSE(panelShown(run));
}

TEST(ResultsPanel, ASecondSeriesStartsItsDelayAfreshAndReplacesTheText) {
    GameRun run;
    emptyMagazine(150, 30.0f);
    ASSERT_EQ(framesUntilPanel(run), 5);
    run.pointerDown(0.5f, 0.5f);
    run.frames(1);
    run.pointerUp(0.5f, 0.5f);
    run.frames(2);
    ASSERT_FALSE(panelShown(run));

    // Time left over from the first series would make the second count smaller than 5. The score
    // of 20 stays below the 150 reached before, so no record line appears, and comparing all lines
    // shows that nothing of the old text remains.
    emptyMagazine(20, 30.0f);
    EXPECT_EQ(framesUntilPanel(run), 5);  // the whole second again
    EXPECT_EQ(lines(panelText(run).text),
              (std::vector<std::string>{"BE ATTENTIVE AND THE RESULT WILL BE IMPROVED.", "TAP TO CONTINUE"}));
    EXPECT_EQ(panelPicture(run).texture->name, starPicture(1));
}

// A score in no range, or a pistol or exercise out of the table: the last rating's picture and comment.
TEST(ResultsPanel, AScoreOutsideTheTableKeepsTheLastRating) {
    {
        GameRun run;
        // The table has rows for pistols 0 to 4, so 5 finds none.
        basicModule::selectPistol = 5;
        const auto shown = lines(rated(run, 100));
        EXPECT_EQ(shown, (std::vector<std::string>{"", "TAP TO CONTINUE"}));  // nothing rated yet in this run
        EXPECT_EQ(panelPicture(run).texture->name, starPicture(0));
    }
    GameRun run;
    // With the record at 1000 none of these scores beats it, so the text keeps two lines and can
    // be compared whole.
    basicModule::records.score(core::currentRecordPair()->scoreIndex) = 1000;  // no record line on the way
    // The order matters, as all four share one run: 100 sets the rating of three stars, then -3
    // and 151, below and above the table, must leave it alone. The press after each pass dismisses
    // the panel before the next series.
    for (int points : {100, -3, 151, 151}) {
        const auto shown = lines(rated(run, points));
        EXPECT_EQ(shown, (std::vector<std::string>{"YOU SHOOT GOOD.", "TAP TO CONTINUE"})) << points;
        EXPECT_EQ(panelPicture(run).texture->name, starPicture(3));
        run.pointerDown(0.5f, 0.5f);
        run.frames(1);
        run.pointerUp(0.5f, 0.5f);
        run.frames(1);
    }
}

TEST(ResultsPanel, LaidOutByTheScreenScale) {
    testing_support::RunOptions o;
    o.width = 1600;
    o.height = 960;
    GameRun run(o);
    // The rectangle reaches from -428 to 430 across and from -82 to 84 down, so its middle lies
    // one unit from the origin on both axes.
    const engine::Rect r = panelPicture(run).rect;
    EXPECT_FLOAT_EQ(r.x, -428.0f);
    EXPECT_FLOAT_EQ(r.y, -82.0f);
    EXPECT_FLOAT_EQ(r.width, 858.0f);
    EXPECT_FLOAT_EQ(r.height, 166.0f);
    EXPECT_EQ(panelText(run).fontSize, 50);
    EXPECT_FLOAT_EQ(panelText(run).pixelOffset.y, -110.0f);
}
