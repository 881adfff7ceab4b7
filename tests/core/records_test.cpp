// The record key rule, the table order and the record-pair selection rule.
#include "core/records.h"

#include <gtest/gtest.h>

#include <set>

#include "core_run.h"

using core::RecordTable;

namespace {

struct Combination {
    int distance;
    int exercise;
    bool tilt;
    int pistol;
};

// The nested loops yield 2 distances x 8 exercises x 2 tilt modes x 5 pistols = 160 combinations.
// With a score key and a time key for each, that makes the 320 distinct names the first test
// counts.
std::vector<Combination> allCombinations() {
    std::vector<Combination> all;
    for (int distance : {15, 25})
        for (int exercise = 1; exercise <= 8; ++exercise)
            for (bool tilt : {false, true})
                for (int pistol = 0; pistol <= 4; ++pistol) all.push_back({distance, exercise, tilt, pistol});
    return all;
}

// Builds a key from the parts of the rule: {25, 3, true, 4} with the head "ochki" gives
// "ochki2_3S4". Distance 15 and pistol 0 add no digit, so {15, 1, false, 0} is plain "ochki_1A".
std::string expectedName(const char* head, const Combination& c) {
    std::string name = head;
    if (c.distance != 15) name += "2";
    name += "_" + std::to_string(c.exercise) + (c.tilt ? "S" : "A");
    if (c.pistol > 0) name += std::to_string(c.pistol);
    return name;
}

// Counted from 0: 64 per pistol, 32 per distance, 2 per exercise, 1 for tilt mode; times 16 further on.
int expectedScoreIndex(const Combination& c) {
    // For {25, 6, false, 2} this is 128 + 32 + 10 + 0 = 170, with the time at 186. The highest
    // score index is 256 + 32 + 14 + 1 = 303, and its time at 319 ends the table.
    return 64 * c.pistol + 32 * (c.distance == 15 ? 0 : 1) + 2 * (c.exercise - 1) + (c.tilt ? 1 : 0);
}

}  // namespace

TEST(RecordTable, KeysFollowTheRuleAtTheirTablePositions) {
    auto run = core_test::coreRun();
    std::set<std::string> seen;
    for (const Combination& c : allCombinations()) {
        auto pair = core::selectRecordPair(c.distance, c.exercise, c.tilt, c.pistol);
        ASSERT_TRUE(pair);
        EXPECT_EQ(pair->scoreIndex, expectedScoreIndex(c));
        EXPECT_EQ(pair->timeIndex, expectedScoreIndex(c) + 16);
        EXPECT_EQ(RecordTable::key(pair->scoreIndex), expectedName("ochki", c));
        EXPECT_EQ(RecordTable::key(pair->timeIndex), expectedName("time", c));
        EXPECT_TRUE(RecordTable::holdsScore(pair->scoreIndex));
        EXPECT_FALSE(RecordTable::holdsScore(pair->timeIndex));
        // The lookup by name has to undo key(), so both directions are held to the same position.
        EXPECT_EQ(RecordTable::indexOf(expectedName("ochki", c)), pair->scoreIndex);
        seen.insert(RecordTable::key(pair->scoreIndex));
        seen.insert(RecordTable::key(pair->timeIndex));
    }
    EXPECT_EQ(seen.size(), 320u);  // every field belongs to exactly one combination
}

TEST(RecordTable, TableOrderLandmarks) {
    // These literal pairs do not go through the helpers above, so a mistake shared by the helpers
    // and the table would still show. For example 309 = 256 + 32 + 4 + 1 + 16.
    const std::pair<int, const char*> landmarks[] = {
        {0, "ochki_1A"},  {1, "ochki_1S"},   {15, "ochki_8S"},   {16, "time_1A"},    {32, "ochki2_1A"},
        {63, "time2_8S"}, {64, "ochki_1A1"}, {309, "time2_3S4"}, {319, "time2_8S4"},
    };
    for (const auto& [index, key] : landmarks) EXPECT_EQ(RecordTable::key(index), key) << index;
    EXPECT_FALSE(RecordTable::indexOf("ochki_9A"));
    // Pistol 0 is written without a digit, so a trailing 0 names no field.
    EXPECT_FALSE(RecordTable::indexOf("ochki_1A0"));
}

TEST(RecordTable, BothCallersReachTheSamePairAsTheSettingsName) {
    auto run = core_test::coreRun();
    for (const Combination& c : allCombinations()) {
        basicModule::fireDistance = c.distance;
        basicModule::tip_Mishen = c.exercise;
        basicModule::simulatorOn = c.tilt;
        basicModule::selectPistol = c.pistol;
        // Takes no arguments and reads the four settings, so they must all be set first.
        auto current = core::currentRecordPair();
        auto direct = core::selectRecordPair(c.distance, c.exercise, c.tilt, c.pistol);
        ASSERT_TRUE(current && direct);
        // Addresses are compared, not values: two different fields that both hold zero would pass
        // a comparison by value.
        EXPECT_EQ(&current->ochki(), &direct->ochki());
        EXPECT_EQ(&current->time(), &direct->time());
        EXPECT_EQ(&current->ochki(), &basicModule::records.score(*RecordTable::indexOf(expectedName("ochki", c))));
        EXPECT_EQ(&current->time(), &basicModule::records.time(*RecordTable::indexOf(expectedName("time", c))));
    }
}

TEST(RecordTable, OutOfDomainSelectsNoPairAndOtherDistancesTheFarOnes) {
    auto run = core_test::coreRun();
    // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int literal. At such extremes exercise - 1 or 64 * pistol overflows, so the range has to
    // be tested before any index is computed.
    for (int exercise : {0, 9, -1, 2147483647, -2147483647 - 1})
        EXPECT_FALSE(core::selectRecordPair(15, exercise, false, 0)) << exercise;
    for (int pistol : {5, -1, 2147483647, -2147483647 - 1})
        EXPECT_FALSE(core::selectRecordPair(15, 1, false, pistol)) << pistol;
    // Only 15 selects the near fields. Zero and negative distances are not refused but fall to the
    // far ones.
    for (int distance : {20, 0, -15, 2147483647}) {
        auto pair = core::selectRecordPair(distance, 3, true, 4);
        ASSERT_TRUE(pair);
        EXPECT_EQ(RecordTable::key(pair->scoreIndex), "ochki2_3S4") << distance;
    }
}

TEST(RecordTable, APairWritesOnlyItsOwnTwoFields) {
    auto run = core_test::coreRun();
    auto pair = core::selectRecordPair(25, 6, false, 2);
    ASSERT_TRUE(pair);
    pair->ochki() = 4;
    pair->time() = 7.5f;
    // Each index is read through the accessor for its kind. The zeros also show that a new run
    // starts with empty records.
    for (int i = 0; i < RecordTable::kFields; ++i) {
        if (RecordTable::holdsScore(i))
            EXPECT_EQ(basicModule::records.score(i), RecordTable::key(i) == "ochki2_6A2" ? 4 : 0);
        else
            EXPECT_EQ(basicModule::records.time(i), RecordTable::key(i) == "time2_6A2" ? 7.5f : 0.0f);
    }
}
