// Loading and saving the settings and the record table.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <ostream>

#include "core/basicModule.h"
#include "core/records.h"
#include "core_run.h"
#include "support/program.h"

using core::RecordTable;
using core_test::coreRun;
using core_test::Stored;
using testing_support::freshDir;
using testing_support::GameRun;
using testing_support::RunOptions;
using Value = engine::KeyValueStore::Value;

namespace {

// All nine are stored as integers, even "chuvUpr", whose field is a float. The stored type counts
// in every comparison here, because a variant holding 0LL is not equal to one holding 0.0.
const Stored kDefaultSettings = {
    {"simOn", 0LL},   {"fireDistance", 15LL}, {"tip_Mishen", 1LL}, {"joyMesto", 0LL},     {"fireMetod", 0LL},
    {"chuvUpr", 3LL}, {"sounOn", 1LL},        {"vibrOn", 1LL},     {"selectPistol", 0LL},
};

// What a save must leave for the present fields.
Stored expectedStore() {
    // The switches are taken from the bool fields, not from the stored forms simOn, sounOn and
    // vibrOn, since a save writes what the bools say. The cast of chuvUpr drops its fraction, as
    // the save does.
    Stored s = {
        {"simOn", basicModule::simulatorOn ? 1LL : 0LL}, {"fireDistance", basicModule::fireDistance},
        {"tip_Mishen", basicModule::tip_Mishen},         {"joyMesto", basicModule::joyMesto},
        {"fireMetod", basicModule::fireMetod},           {"chuvUpr", static_cast<long long>(basicModule::chuvUpr)},
        {"sounOn", basicModule::soundOn ? 1LL : 0LL},    {"vibrOn", basicModule::vibroOn ? 1LL : 0LL},
        {"selectPistol", basicModule::selectPistol},
    };
    // Scores are integers and times are doubles widened from float, so the expected value has to
    // be built with the type that belongs to the key.
    for (int i = 0; i < RecordTable::kFields; ++i) {
        if (RecordTable::holdsScore(i))
            s[RecordTable::key(i)] = static_cast<long long>(basicModule::records.score(i));
        else
            s[RecordTable::key(i)] = static_cast<double>(basicModule::records.time(i));
    }
    return s;
}

void expectDefaultEntries(const std::map<std::string, Value>& entries) {
    // The nine settings and one entry for each record field, which leaves 320 for the records. A
    // failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(entries.size(), 329u);
    for (const auto& [key, value] : kDefaultSettings) EXPECT_EQ(entries.at(key), value) << key;
    for (int i = 0; i < RecordTable::kFields; ++i) {
        const Value& v = entries.at(RecordTable::key(i));
        if (RecordTable::holdsScore(i))
            EXPECT_EQ(v, Value(0LL)) << RecordTable::key(i);
        else
            EXPECT_EQ(v, Value(0.0)) << RecordTable::key(i);
    }
}

// The nine settings as the core's fields hold them.
struct Settings {
    bool simulatorOn;
    int fireDistance, tip_Mishen, joyMesto, fireMetod;
    float chuvUpr;
    bool soundOn, vibroOn;
    int selectPistol;
    // Lets EXPECT_EQ compare all nine settings at once. Values are given by position throughout,
    // so a new or moved member must be followed in kDefaults, heldSettings and every braced list
    // in the tests.
    bool operator==(const Settings&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Settings; without it a failure would print raw bytes.
void PrintTo(const Settings& s, std::ostream* os) {
    *os << "simulatorOn " << s.simulatorOn << ", fireDistance " << s.fireDistance << ", tip_Mishen " << s.tip_Mishen
        << ", joyMesto " << s.joyMesto << ", fireMetod " << s.fireMetod << ", chuvUpr " << s.chuvUpr << ", soundOn "
        << s.soundOn << ", vibroOn " << s.vibroOn << ", selectPistol " << s.selectPistol;
}
// The same defaults as kDefaultSettings in field form: the stored 3 is 3.0f here, and the stored 1
// of a switch is true.
const Settings kDefaults{false, 15, 1, 0, 0, 3.0f, true, true, 0};

Settings heldSettings() {
    return {basicModule::simulatorOn, basicModule::fireDistance, basicModule::tip_Mishen,
            basicModule::joyMesto,    basicModule::fireMetod,    basicModule::chuvUpr,
            basicModule::soundOn,     basicModule::vibroOn,      basicModule::selectPistol};
}
// Changes the fields only. Nothing reaches the store until saveDan is raised and a frame has run.
void holdSettings(const Settings& s) {
    basicModule::simulatorOn = s.simulatorOn;
    basicModule::fireDistance = s.fireDistance;
    basicModule::tip_Mishen = s.tip_Mishen;
    basicModule::joyMesto = s.joyMesto;
    basicModule::fireMetod = s.fireMetod;
    basicModule::chuvUpr = s.chuvUpr;
    basicModule::soundOn = s.soundOn;
    basicModule::vibroOn = s.vibroOn;
    basicModule::selectPistol = s.selectPistol;
}

}  // namespace

// Before the loader the settings hold their defaults too, but the stored forms of the switches hold 0,
// though a missing "sounOn" or "vibrOn" loads as 1.
TEST(Persistence, TheClassInitialiserGivesTheSettingsTheirDefaultsAndTheStoredForms0) {
    // These are statics that outlive a run, so they are spoiled first; otherwise leftovers of an
    // earlier test could pass for the initialiser's work.
    basicModule::simOn = basicModule::sounOn = basicModule::vibrOn = 5;
    basicModule::soundOn = basicModule::vibroOn = false;
    RunOptions o;
    // Without the scene there is no creation step, so the loader has not yet touched the fields
    // when they are checked.
    o.buildScene = false;
    GameRun run(o);
    EXPECT_EQ(heldSettings(), kDefaults);
    EXPECT_EQ(basicModule::simOn, 0);
    EXPECT_EQ(basicModule::sounOn, 0);
    EXPECT_EQ(basicModule::vibrOn, 0);
    EXPECT_TRUE(run.store().entries().empty()) << "nothing is written before the creation step";
}

TEST(Persistence, FirstRunOnAnEmptyFolderWritesTheDefaultsAtCreation) {
    auto dir = freshDir("core-first-run");
    RunOptions o;
    o.storePath = (dir / "store.sqlite").string();
    o.language = "Belarusian";
    GameRun run(o);  // the whole game, created and started, no frame yet
    EXPECT_EQ(basicModule::Lanquage, "Belarusian");
    EXPECT_EQ(heldSettings(), kDefaults);
    expectDefaultEntries(run.store().entries());
    // Committed already: another connection sees them.
    engine::KeyValueStore other(o.storePath);
    expectDefaultEntries(other.entries());
}

TEST(Persistence, StoredValuesOutsideTheirDomainsReachTheFieldsUnchanged) {
    auto run = coreRun({{"simOn", 2LL},
                        {"fireDistance", 20LL},
                        {"tip_Mishen", 0LL},
                        {"joyMesto", 7LL},
                        {"fireMetod", -3LL},
                        {"chuvUpr", 9LL},
                        {"sounOn", 0LL},
                        {"vibrOn", -1LL},
                        {"selectPistol", 5LL},
                        {"ochki_1A", -40LL},
                        {"time_1A", -2.5}});
    // Only a stored 1 turns a switch on: 2 and -1 both give false, while simOn and vibrOn keep the
    // raw numbers.
    EXPECT_EQ(heldSettings(), (Settings{false, 20, 0, 7, -3, 9.0f, false, false, 5}));
    EXPECT_EQ(basicModule::simOn, 2);
    EXPECT_EQ(basicModule::vibrOn, -1);
    EXPECT_EQ(basicModule::records.score(0), -40);
    // One index runs over scores and times together: 0 is "ochki_1A" and 16 is "time_1A".
    EXPECT_EQ(basicModule::records.time(16), -2.5f);
    // Settings outside the table select no pair, so the result must be tested before use wherever
    // the settings may be out of range.
    EXPECT_FALSE(core::currentRecordPair());

    // The present entries are not rewritten by the loader, only the missing ones are added.
    auto entries = run->store().entries();
    // Eleven entries were supplied, so the loader added the other 318.
    EXPECT_EQ(entries.size(), 329u);
    EXPECT_EQ(entries.at("simOn"), Value(2LL));
    EXPECT_EQ(entries.at("selectPistol"), Value(5LL));

    // Every phase runs over these values without touching anything outside a table.
    for (int phase : {0, 2, 0}) {
        // 0 enters the menu and 2 a series; the first frame does the entry and the next two run
        // the phase that follows it.
        basicModule::faza_Game = phase;
        run->frames(3);
    }
    basicModule::saveDan = true;
    run->frames(1);
    entries = run->store().entries();
    EXPECT_EQ(entries.at("simOn"), Value(0LL));  // a stored form other than 1 meant off
    EXPECT_EQ(entries.at("vibrOn"), Value(0LL));
    EXPECT_EQ(entries.at("fireDistance"), Value(20LL));
    EXPECT_EQ(entries.at("tip_Mishen"), Value(0LL));
    EXPECT_EQ(entries.at("selectPistol"), Value(5LL));
}

TEST(Persistence, ExtremeAndMistypedEntries) {
    auto run = coreRun({{"chuvUpr", static_cast<long long>(INT_MAX)},
                        {"tip_Mishen", 2.5},  // a float where an integer belongs reads as 0
                        {"selectPistol", static_cast<long long>(INT_MIN)},
                        {"ochki_8S4", static_cast<long long>(INT_MAX)},
                        {"time2_8S4", 7LL}});
    // A float has 24 significant bits, so INT_MAX (2147483647) rounds up to 2 to the power 31, one
    // more than an int can hold. The save has to clamp it on the way back.
    EXPECT_EQ(basicModule::chuvUpr, 2147483648.0f);
    EXPECT_EQ(basicModule::tip_Mishen, 0);
    EXPECT_EQ(basicModule::selectPistol, INT_MIN);
    EXPECT_EQ(basicModule::records.score(RecordTable::indexOf("ochki_8S4").value()), INT_MAX);
    // The mismatch works the other way too: an integer where a time belongs reads as 0, and the
    // save below then replaces the 7 with 0.0.
    EXPECT_EQ(basicModule::records.time(RecordTable::indexOf("time2_8S4").value()), 0.0f);
    EXPECT_EQ(run->store().entries().at("tip_Mishen"), Value(2.5));  // present, so left for the next save

    basicModule::saveDan = true;
    run->frames(1);
    auto entries = run->store().entries();
    EXPECT_EQ(entries.at("chuvUpr"), Value(static_cast<long long>(INT_MAX)));  // saturates, never overflows
    EXPECT_EQ(entries.at("tip_Mishen"), Value(0LL));
    EXPECT_EQ(entries.at("time2_8S4"), Value(0.0));
}

TEST(Persistence, SensitivityIsStoredTruncated) {
    auto run = coreRun({{"chuvUpr", 4LL}});
    EXPECT_EQ(basicModule::chuvUpr, 4.0f);
    // Truncation goes toward zero: 4.9 is stored as 4, and -1.5 as -1 where rounding down would
    // give -2.
    for (auto [field, stored] : {std::pair{2.0f, 2LL}, {4.9f, 4LL}, {-1.5f, -1LL}}) {
        basicModule::chuvUpr = field;
        basicModule::saveDan = true;
        run->frames(1);
        EXPECT_EQ(run->store().entries().at("chuvUpr"), Value(stored)) << field;
    }
}

TEST(Persistence, ASaveWritesAllEntriesFromTheFieldsInOneFrame) {
    auto run = coreRun();
    // Every entry different from its field, as if something had scribbled over the store.
    Stored scribbled;
    // expectedStore() serves here for its keys and types. No field holds -9 or -9.5, so an entry
    // the save skipped would show in the comparison below.
    for (const auto& [key, value] : expectedStore())
        scribbled[key] = std::holds_alternative<long long>(value) ? Value(-9LL) : Value(-9.5);
    core_test::put(run->store(), scribbled);

    basicModule::tip_Mishen = 4;
    basicModule::simulatorOn = true;
    basicModule::soundOn = false;
    // The arguments are distance, target, simulator and pistol, which lead to the keys ending in
    // "2_4S3". The pair is chosen directly, so fireDistance can stay at 15.
    core::selectRecordPair(25, 4, true, 3)->ochki() = 12;
    core::selectRecordPair(25, 4, true, 3)->time() = 31.25f;
    basicModule::saveDan = true;
    run->frames(1);
    EXPECT_FALSE(basicModule::saveDan);
    EXPECT_EQ(run->store().entries(), expectedStore());
    EXPECT_EQ(run->store().entries().at("time2_4S3"), Value(31.25));
}

TEST(Persistence, TwoRequestsGiveOneWriteAndNoRequestNone) {
    auto run = coreRun();
    basicModule::tip_Mishen = 6;
    // The request is a flag and not a count, so raising it twice before a frame is the same as
    // raising it once.
    basicModule::saveDan = true;
    basicModule::saveDan = true;
    run->frames(1);
    EXPECT_EQ(run->store().entries().at("tip_Mishen"), Value(6LL));

    // Change an entry behind the core's back: only a new request would write it again.
    core_test::put(run->store(), {{"tip_Mishen", 2LL}});
    run->frames(5);
    EXPECT_EQ(run->store().entries().at("tip_Mishen"), Value(2LL));
}

namespace {
// Raises the save request in its frame step, after the core has had its own.
struct LateRequester : engine::Behaviour {
    void Update() override {
        // True in a single frame, so the request is raised once and the third frame can be seen to
        // clear it.
        if (engine::runtime().frameCount() == 2) {
            basicModule::selectPistol = 3;
            basicModule::saveDan = true;
        }
    }
};
}  // namespace

TEST(Persistence, ARequestRaisedAfterTheCoreIsServedInTheNextFrame) {
    RunOptions o;
    o.buildScene = false;
    GameRun run(o);
    scene::buildCore(run.rt());
    // Added after the core, so its Update comes after the core's in each frame; the test depends
    // on this order.
    run.scene().addBehaviour<LateRequester>(run.scene().create("late"));
    run.rt().start();
    run.frames(2);
    // The field is already 3, but the core had taken its turn in frame 2 before the request came.
    EXPECT_EQ(run.store().entries().at("selectPistol"), Value(0LL));
    EXPECT_TRUE(basicModule::saveDan);
    run.frames(1);
    EXPECT_FALSE(basicModule::saveDan);
    EXPECT_EQ(run.store().entries().at("selectPistol"), Value(3LL));
}

TEST(Persistence, SettingsAndRecordsSurviveARestart) {
    auto dir = freshDir("core-restart");
    RunOptions o;
    o.storePath = (dir / "store.sqlite").string();
    // Every value differs from its default, so a setting that was not saved or not loaded cannot
    // go unnoticed.
    const Settings changed{true, 25, 5, 1, 1, 2.0f, false, false, 4};
    {
        GameRun first(o);
        first.frames(2);
        // Has to come after the run is created, because creation loads the fields from the store
        // and would overwrite these values.
        holdSettings(changed);
        // Each field gets a number of its own, so two swapped keys would be caught. A quarter is
        // exact in binary, which lets the times be compared with EXPECT_EQ.
        for (int i = 0; i < RecordTable::kFields; ++i) {
            if (RecordTable::holdsScore(i))
                basicModule::records.score(i) = i + 1;
            else
                basicModule::records.time(i) = static_cast<float>(i) + 0.25f;
        }
        basicModule::saveDan = true;
        first.frames(1);
    }
    // The first run has been destroyed by now. Building this one resets the settings to their
    // defaults before loading, so the changed values can only have come from the file.
    GameRun second(o);
    EXPECT_EQ(heldSettings(), changed);
    for (int i = 0; i < RecordTable::kFields; ++i) {
        if (RecordTable::holdsScore(i))
            EXPECT_EQ(basicModule::records.score(i), i + 1) << RecordTable::key(i);
        else
            EXPECT_EQ(basicModule::records.time(i), static_cast<float>(i) + 0.25f) << RecordTable::key(i);
    }
    // The restored settings (25, target 5, simulator on, pistol 4) select "ochki2_5S4", whose
    // score was set to its index plus one.
    EXPECT_EQ(core::currentRecordPair()->ochki(), *RecordTable::indexOf("ochki2_5S4") + 1);
    EXPECT_EQ(second.store().entries().size(), 329u);
}

TEST(Persistence, TheProgramLeavesEveryEntryInItsDataFolder) {
    auto dir = freshDir("core-program");
    // This runs the built program as a separate process, so the check covers its own start-up and
    // exit and not only the test harness.
    auto r = testing_support::runProgram({"--headless", "--frames", "2", "--data-dir", dir.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    engine::KeyValueStore store((dir / "store.sqlite").string());
    expectDefaultEntries(store.entries());
    EXPECT_NE(r.out.find("\"time2_8S4\":0.0"), std::string::npos) << r.out;
}

// A run whose saves never land says at its end how many changes are lost, and whether a record was
// among them (a best score or series time; the empty 0 of a record key is none).
TEST(Persistence, ARunThatCouldNotSaveSaysWhetherARecordWasLost) {
    struct Case {
        const char* name;
        int score;  // the best score a series set, 0 for none
        const char* says;
    };
    // The distance changes in both cases; the first adds a score, hence two changes against one. F
    // stands for the store's path, which is known only once the folder exists.
    const Case cases[] = {
        {"a record set", 150, "2 changes could not be saved to F and are lost, a record among them"},
        {"only a setting changed", 0, "1 change could not be saved to F and is lost, no record among them"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = freshDir("core-lost-record");
        RunOptions o;
        o.storePath = (dir / "store.sqlite").string();
        { GameRun first(o); }
        // The store stays readable but takes no save: its log's place is a folder.
        std::filesystem::create_directory(o.storePath + "-wal");
        // Capturing starts before the run is built and ends after its scope closes, because the
        // message about lost changes comes at the end of the run.
        testing::internal::CaptureStderr();
        {
            GameRun run(o);
            basicModule::fireDistance = 25;
            // The distance is set first, so the current pair is the one for 25 and not for the
            // default 15.
            if (c.score) core::currentRecordPair()->ochki() = c.score;
            basicModule::saveDan = true;
            run.frames(2);
        }
        const auto lines = testing_support::outputLines(testing::internal::GetCapturedStderr());
        ASSERT_EQ(lines.size(), 2u);
        std::string says = c.says;
        // The spaces are part of the search and are put back, so only the lone F is replaced and
        // no letter inside a word.
        says.replace(says.find(" F "), 3, " " + o.storePath + " ");
        EXPECT_EQ(lines[1], "pistol-range: " + says);
    }
}
