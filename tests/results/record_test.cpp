// The record check: which series beat the record of their combination, the record line, the save request
// and the record's way into the store and through a restart.
#include <gtest/gtest.h>

#include "core/records.h"
#include "results_run.h"
#include "support/program.h"

using core::RecordTable;
using namespace results_test;
using testing_support::GameRun;

namespace {

// A case sets the series settings in basicModule, puts a record in memory with holdRecord and
// plays a series with rated, which returns the panel's text. It then compares that text, the
// record fields in memory and the store. The evaluation changes memory and raises saveDan at once,
// but the store follows a frame later, so the tests run a further frame before they read it. The
// game's state is static, so each case builds its own GameRun and ends it before the next.
constexpr const char* kHint = "SHOOT QUICKER TO MAKE RECORD";
constexpr const char* kNew = "CONGRATULATIONS! IT IS THE NEW RECORD !";

// The record pair as the game holds it in memory: set as a load would have set it, but not in the store,
// so the store shows whether the series raised a save request.
void holdRecord(int best, float time) {
    // The pair follows from the current settings, so exercise and pistol must be set before this
    // call. It is used unchecked, so they must lie inside the record table.
    const auto pair = core::currentRecordPair();
    pair->ochki() = best;
    pair->time() = time;
}

}  // namespace

TEST(RecordCheck, TheRecordTable) {
    // R and T are the score and time held before the series, s and t those of the series itself.
    struct Case {
        const char* what;
        int pistol, exercise;
        int R;
        float T;
        int s;
        float t;
        const char* line;  // nullptr: no record line
        bool record;
    };
    // A higher score wins whatever its time: 110 in 30 s beats 100 in 20 s. An equal score wins
    // only when strictly quicker. An equal score that is not quicker gets the hint only at the
    // full score, which depends on pistol and exercise: 150 is full for pistol 0 but not for
    // pistol 2, whose exercise 2 ends at 70. Zero points against an untouched record are a tie in
    // a slower time, so nothing is shown.
    const Case cases[] = {
        {"never beaten, nothing scored", 0, 1, 0, 0.0f, 0, 14.0f, nullptr, false},
        {"never beaten, one point", 0, 1, 0, 0.0f, 1, 14.0f, kNew, true},
        {"tie quicker", 0, 1, 100, 20.0f, 100, 19.9f, kNew, true},
        {"tie below the full score, equal time", 0, 1, 100, 20.0f, 100, 20.0f, nullptr, false},
        {"tie below the full score, slower", 0, 1, 100, 20.0f, 100, 25.0f, nullptr, false},
        {"tie at the full score, equal time", 0, 1, 150, 20.0f, 150, 20.0f, kHint, false},
        {"tie at the full score, slower", 0, 1, 150, 20.0f, 150, 31.5f, kHint, false},
        {"tie at the full score, quicker", 0, 1, 150, 20.0f, 150, 19.99f, kNew, true},
        {"tie at the full hits", 0, 3, 15, 20.0f, 15, 22.0f, kHint, false},
        {"tie at the Colt's full score", 2, 2, 70, 9.0f, 70, 9.0f, kHint, false},
        {"tie at the Desert's full hits", 4, 8, 9, 9.0f, 9, 10.0f, kHint, false},
        {"the Beretta's full score is not the Colt's", 2, 1, 150, 9.0f, 150, 9.0f, nullptr, false},
        {"higher but slower", 0, 1, 100, 20.0f, 110, 30.0f, kNew, true},
        {"lower but quicker", 0, 1, 100, 20.0f, 90, 10.0f, nullptr, false},
    };
    for (const Case& c : cases) {
        GameRun run;
        basicModule::selectPistol = c.pistol;
        basicModule::tip_Mishen = c.exercise;
        holdRecord(c.R, c.T);
        // This copy still reads the live record fields, so the checks after the series see what
        // the evaluation wrote.
        const auto pair = *core::currentRecordPair();
        const auto shown = lines(rated(run, c.s, c.t));
        run.frames(1);  // the core serves a save request raised by the evaluation

        // Without a record line the panel has the rating and the tap line; a record line goes
        // between them.
        ASSERT_EQ(shown.size(), c.line ? 3u : 2u) << c.what;
        if (c.line) {
            EXPECT_EQ(shown[1], c.line) << c.what;
        }
        EXPECT_EQ(shown.back(), "TAP TO CONTINUE") << c.what;
        EXPECT_EQ(pair.ochki(), c.record ? c.s : c.R) << c.what;
        EXPECT_EQ(pair.time(), c.record ? c.t : c.T) << c.what;
        const std::string key = RecordTable::key(pair.scoreIndex);
        const std::string timeKey = RecordTable::key(pair.timeIndex);
        // The held record was never stored, so without a new record the store must still read 0,
        // not R: a tie at 100 leaves 0 here. The default of -1 would reveal a missing key.
        EXPECT_EQ(run.store().getInt(key, -1), c.record ? c.s : 0) << c.what;
        EXPECT_EQ(run.store().getFloat(timeKey, -1.0f), c.record ? c.t : 0.0f) << c.what;
    }
}

TEST(RecordCheck, RecordLinesFollowTheLanguageRule) {
    // The language name must match exactly, including case; all other names, the empty one too,
    // give the English lines.
    const std::pair<const char*, bool> languages[] = {{"Russian", true},  {"Ukrainian", true}, {"Belarusian", true},
                                                      {"russian", false}, {"", false},         {"French", false}};
    for (const auto& [language, russian] : languages) {
        {
            // The inner scope ends this run before the next one starts, so the held record cannot
            // reach the second check.
            GameRun run(inLanguage(language));
            holdRecord(150, 20.0f);
            const auto shown = lines(rated(run, 150, 25.0f));
            ASSERT_EQ(shown.size(), 3u);
            EXPECT_EQ(shown[1], russian ? "СТРЕЛЯЙТЕ БЫСТРЕЕ ЧТОБЫ УСТАНОВИТЬ РЕКОРД" : kHint) << language;
        }
        // No record is held here, so 10 points are enough for the new record line.
        GameRun run(inLanguage(language));
        const auto shown = lines(rated(run, 10));
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[1], russian ? "ПОЗДРАВЛЯЮ! ЭТО НОВЫЙ РЕКОРД !" : kNew) << language;
    }
}

TEST(RecordCheck, EnglishTextOfAFullScoreTieInASlowerTime) {
    GameRun run;
    holdRecord(150, 20.0f);
    EXPECT_EQ(rated(run, 150, 21.0f), "BEST RESULT !\nSHOOT QUICKER TO MAKE RECORD\nTAP TO CONTINUE");
}

// Distance, aiming mode, exercise and pistol choose the pair; only its two fields change.
TEST(RecordCheck, TheSeriesSettingsChooseThePair) {
    struct Case {
        int distance;
        bool tilt;
        int exercise, pistol;
        const char* ochki;
        const char* time;
    };
    // The key is built from the settings: a 2 after the name for distances 20 and 25, then the
    // exercise, S with tilt or A without, and the pistol, left out when 0. So 25, tilt, exercise 3
    // and pistol 4 give ochki2_3S4.
    const Case cases[] = {
        {15, false, 1, 0, "ochki_1A", "time_1A"},
        {25, true, 3, 4, "ochki2_3S4", "time2_3S4"},
        {20, false, 6, 2, "ochki2_6A2", "time2_6A2"},
        {15, true, 8, 1, "ochki_8S1", "time_8S1"},
    };
    for (const Case& c : cases) {
        GameRun run;
        basicModule::fireDistance = c.distance;
        basicModule::simulatorOn = c.tilt;
        basicModule::tip_Mishen = c.exercise;
        basicModule::selectPistol = c.pistol;
        rated(run, 4, 17.5f);
        run.frames(1);
        int changed = 0;
        // The records of a new run are all zero, so a field that is not zero was written by this
        // series.
        for (int i = 0; i < RecordTable::kFields; ++i) {
            const bool score = RecordTable::holdsScore(i);
            if (score ? basicModule::records.score(i) != 0 : basicModule::records.time(i) != 0.0f) {
                ++changed;
                EXPECT_TRUE(RecordTable::key(i) == c.ochki || RecordTable::key(i) == c.time) << RecordTable::key(i);
            }
        }
        // The key check above would also pass if nothing had been written; the count proves that
        // both score and time were.
        EXPECT_EQ(changed, 2) << c.ochki;
        EXPECT_EQ(run.store().getInt(c.ochki), 4);
        EXPECT_EQ(run.store().getFloat(c.time), 17.5f);
    }
}

TEST(RecordCheck, AnExerciseOrPistolOutsideTheTableChangesNoRecord) {
    const std::pair<int, int> cases[] = {{9, 0}, {0, 0}, {1, 5}, {1, -1}};  // exercise, pistol
    for (const auto& [exercise, pistol] : cases) {
        GameRun run;
        basicModule::tip_Mishen = exercise;
        basicModule::selectPistol = pistol;
        // Taken before the series, so the comparison at the end covers every entry and not just
        // the record keys.
        const auto before = run.store().entries();
        const auto shown = lines(rated(run, 7, 5.0f));
        // The rating line is present but empty, since there is no full score to rate against.
        EXPECT_EQ(shown, (std::vector<std::string>{"", "TAP TO CONTINUE"})) << exercise << " " << pistol;
        EXPECT_FALSE(basicModule::saveDan);
        run.frames(2);
        for (int i = 0; i < RecordTable::kFields; ++i) {
            if (RecordTable::holdsScore(i))
                EXPECT_EQ(basicModule::records.score(i), 0) << RecordTable::key(i);
            else
                EXPECT_EQ(basicModule::records.time(i), 0.0f) << RecordTable::key(i);
        }
        EXPECT_EQ(run.store().entries(), before);
    }
}

// The evaluation raises the save request; the core writes the store in the frame after; the next run
// of the program starts with the record.
TEST(RecordCheck, ANewRecordReachesTheStoreAndSurvivesARestart) {
    testing_support::RunOptions o;
    // A file in a fresh directory outlives the first run, and no earlier test run can have left a
    // record in it.
    o.storePath = (testing_support::freshDir("results_record") / "store.sqlite").string();
    {
        GameRun run(o);
        basicModule::fireDistance = 25;
        basicModule::tip_Mishen = 2;
        basicModule::selectPistol = 3;
        emptyMagazine(64, 41.3f);
        // The helper stops at the first frame that shows the panel and returns -1 if none does, so
        // the request is still waiting when it is checked below.
        ASSERT_GT(framesUntilPanel(run), 0);
        EXPECT_TRUE(basicModule::saveDan);
        run.frames(1);
        EXPECT_FALSE(basicModule::saveDan);
        EXPECT_EQ(run.store().getInt("ochki2_2A3"), 64);
        EXPECT_EQ(run.store().getFloat("time2_2A3"), 41.3f);
    }
    GameRun again(o);
    // The start value of the distance is 15, so 25 can only come from the store: the settings
    // return along with the record.
    EXPECT_EQ(basicModule::fireDistance, 25);
    EXPECT_EQ(basicModule::tip_Mishen, 2);
    EXPECT_EQ(basicModule::selectPistol, 3);
    const auto pair = core::currentRecordPair();
    EXPECT_EQ(pair->ochki(), 64);
    EXPECT_EQ(pair->time(), 41.3f);

    // The restarted game holds the record: the same score again is only a tie, and slower.
    const auto shown = lines(rated(again, 64, 50.0f));
    // 64 is not a full score, so the slower tie gets no hint either.
    EXPECT_EQ(shown.size(), 2u);
    again.frames(1);
    EXPECT_EQ(again.store().getFloat("time2_2A3"), 41.3f);
}
