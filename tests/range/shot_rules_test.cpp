// The hit rules of the shot resolution, each against targets of a bare scene.
#include <gtest/gtest.h>

#include "core/basicModule.h"
#include "range/uprDirkaM.h"
#include "range/uprDirkaS.h"
#include "range/uprKlaksa.h"
#include "range/uprMishen1.h"
#include "range/uprMishen2.h"
#include "range/uprMishen3.h"
#include "range/uprMishen4.h"
#include "range/uprMishen5.h"
#include "range/uprMishen6.h"
#include "range/uprMishen7.h"
#include "range/uprMishen8.h"
#include "range/uprOskolki.h"
#include "range/uprOskolkiBut.h"
#include "range_run.h"
#include "results/rezultat.h"

using engine::GameObject;
using engine::Vec3;
using range_test::ShotBench;

namespace {

// The x is 0 so that a sideways offset added to it keeps its exact float value: in the ring test
// an aim at 0.05 stays on the bound of its band instead of being rounded across it.
const Vec3 kCenter{0, 1.6f, 15};

// Everything a shot may write, to compare before and after.
struct Written {
    // The defaulted comparison goes member by member and compares the floats exactly, so writing
    // the same value again goes unnoticed. Tests therefore seed or clear a value first where a
    // repeated write would look like no write.
    int rezVistrel, tekScore, dirS, dirM, kl;
    float dirSX, dirSY, dirSZ;
    bool popup;
    bool operator==(const Written&) const = default;
};
// The braces fill Written by position, so this list must follow the order in which the struct
// declares its members; two swapped ints would still compile. The values are statics, so take the
// snapshot after the test has set its seeds.
Written written() {
    return {basicModule::rezVistrel, basicModule::tekScore, uprDirkaS::NomDir,
            uprDirkaM::NomDir,       uprKlaksa::NomKl,      uprDirkaS::DirX,
            uprDirkaS::DirY,         uprDirkaS::DirZ,       rezultat::sost_Object_New};
}

// The paper target, its ten at kCenter.
void paperTarget(ShotBench& b) {
    // The slab and the centre of the ten are set separately. Tests that expect a ring score need
    // both, while some that expect no score set the pointer alone.
    b.rules.M1Mishen = &b.slab("M1Mishen", kCenter);
    uprMishen1::mish10X = kCenter.x;
    uprMishen1::mish10Y = kCenter.y;
    uprMishen1::mish10Z = kCenter.z;
}

// The slot must match exactly, the coordinates to within 4 units in the last place. A failure here
// does not stop the test and is reported at these lines, not at the caller's.
void expectRangeHole(int slot, Vec3 at) {
    EXPECT_EQ(uprDirkaS::NomDir, slot);
    EXPECT_FLOAT_EQ(uprDirkaS::DirX, at.x);
    EXPECT_FLOAT_EQ(uprDirkaS::DirY, at.y);
    EXPECT_FLOAT_EQ(uprDirkaS::DirZ, at.z);
}

}  // namespace

TEST(ShotRules, NoRequestCastsNoRay) {
    ShotBench b;
    paperTarget(b);
    // The shot stands level with the ten and five units in front of it, yet three frames pass
    // without a change, because nothing here asks for a shot.
    b.shot.setPosition({0, 1.6f, 10});
    const Written before = written();
    b.run.frames(3);
    EXPECT_EQ(written(), before);
    EXPECT_FALSE(raschetPuli::Kontrol);
}

TEST(ShotRules, AMissOnlyClearsTheRequest) {
    ShotBench b;
    b.rules.M1Mishen = &b.slab("M1Mishen", kCenter);
    b.rules.pol = &b.slab("pol", {0, 0, 5}, {10, 0.2f, 10});
    // The seeds are not zero, so a miss that reset the last result or the score would show. With 4
    // cartridges left, a mark placed by mistake would take slot 5.
    basicModule::rezVistrel = 7;
    basicModule::tekScore = 30;
    basicModule::kolPatron = 4;
    const Written before = written();
    range_test::fireFrom(b.run, b.shot, {0, 1.6f, 10}, {0, 0, -1});  // away from everything
    EXPECT_FALSE(raschetPuli::Kontrol);
    EXPECT_EQ(written(), before);
    EXPECT_EQ(b.ricochets(), 0u);
    // Out of the ray's reach is a miss too.
    range_test::fireFrom(b.run, b.shot, {0, 1.6f, 15 - 35.5f}, {0, 0, 1});
    // The second ray starts at z -20.5 and points straight at the paper, so only the 35.5 units
    // between them make it a miss. At y 1.6 it also passes well above the floor slab.
    EXPECT_EQ(written(), before);
}

TEST(ShotRules, PaperTargetScoresByRingsAndBandBoundsScoreHigher) {
    // Neighbouring cases straddle a bound: 0.05 still gives 10 and 0.0501 gives 9. The band for 5
    // is wider than the others, so 0.2501 and 0.45 both fall into it.
    const std::pair<float, int> cases[] = {
        {0.0f, 10},   {0.05f, 10}, {0.0501f, 9}, {0.10f, 9}, {0.1001f, 8}, {0.15f, 8},
        {0.1501f, 7}, {0.20f, 7},  {0.2001f, 6}, {0.25f, 6}, {0.2501f, 5}, {0.45f, 5},
    };
    for (const auto& [off, points] : cases) {
        ShotBench b;
        paperTarget(b);
        basicModule::tekScore = 12;
        basicModule::kolPatron = 6;
        const Vec3 at{kCenter.x + off, kCenter.y, kCenter.z};
        b.fireAt(at);
        EXPECT_EQ(basicModule::rezVistrel, points) << off;
        // The points are added to the score already there, so a 9 turns 12 into 21, while
        // rezVistrel holds the points of this shot alone.
        EXPECT_EQ(basicModule::tekScore, 12 + points) << off;
        EXPECT_TRUE(rezultat::sost_Object_New);
        // A hole in the paper where it was hit and one in the back wall behind it, of the same slot.
        EXPECT_EQ(uprDirkaM::NomDir, 7);
        EXPECT_FLOAT_EQ(uprDirkaM::DirX, at.x);
        EXPECT_FLOAT_EQ(uprDirkaM::DirY, at.y);
        EXPECT_FLOAT_EQ(uprDirkaM::DirZ, at.z);
        expectRangeHole(7, {at.x, at.y, 16.76f});
    }
}

TEST(ShotRules, PlatesScoreByBandsAndAskForTheirHideAndShards) {
    // Plates have no band below 8: an offset of 0.9, close to the edge of a plate that is 2 wide,
    // still gets 8.
    const std::pair<float, int> bands[] = {{0.0f, 10}, {0.05f, 10},  {0.0501f, 9},
                                           {0.10f, 9}, {0.1001f, 8}, {0.9f, 8}};  // across the plate, from its centre
    bool* const hide[] = {&uprMishen2::hideM1, &uprMishen2::hideM2, &uprMishen2::hideM3, &uprMishen2::hideM4};
    float* const center[][3] = {{&uprMishen2::mish1_10X, &uprMishen2::mish1_10Y, &uprMishen2::mish1_10Z},
                                {&uprMishen2::mish2_10X, &uprMishen2::mish2_10Y, &uprMishen2::mish2_10Z},
                                {&uprMishen2::mish3_10X, &uprMishen2::mish3_10Y, &uprMishen2::mish3_10Z},
                                {&uprMishen2::mish4_10X, &uprMishen2::mish4_10Y, &uprMishen2::mish4_10Z}};
    for (int n = 0; n < 4; ++n)
        for (const auto& [off, points] : bands) {
            // Each of the 24 shots, four plates by six offsets, gets its own bench. The checks
            // below compare the score with the points of a single shot, so they rely on the bench
            // starting from zero although the score is static.
            ShotBench b;
            basicModule::tip_Mishen = 2;
            GameObject* plate[4];
            for (int k = 0; k < 4; ++k) {
                // One above the other, each with its own centre; only plate n is where the shot goes.
                const Vec3 c{0, 0.5f + 1.0f * static_cast<float>(k), 15};
                // A height of 0.98 at a spacing of 1 keeps the plates from touching: the first
                // ends at 0.99 and the second begins at 1.01, so a shot at one centre cannot meet
                // its neighbour.
                plate[k] = &b.slab("M2Mishen" + std::to_string(k + 1), c, {2, 0.98f, 0.02f});
                *center[k][0] = c.x;
                *center[k][1] = c.y;
                *center[k][2] = c.z;
            }
            b.rules.M2Mishen1 = plate[0];
            b.rules.M2Mishen2 = plate[1];
            b.rules.M2Mishen3 = plate[2];
            b.rules.M2Mishen4 = plate[3];
            const Vec3 c{*center[n][0], *center[n][1], *center[n][2]};
            b.fireAt({c.x + off, c.y, c.z});
            EXPECT_EQ(basicModule::rezVistrel, points) << "plate " << n + 1 << " at " << off;
            EXPECT_EQ(basicModule::tekScore, points);
            // Just the flag of the plate that was hit may be set; a rule that mixed up two plates
            // or hid several would fail here.
            for (int k = 0; k < 4; ++k) EXPECT_EQ(*hide[k], k == n);
            EXPECT_TRUE(uprOskolki::Raskol);
            EXPECT_EQ(uprOskolki::FazaRaskol, 0);
            // The shards start from the centre of the plate, so the offset is left out here, while
            // the hole in the back wall keeps it.
            EXPECT_FLOAT_EQ(uprOskolki::Centr_X, c.x);
            EXPECT_FLOAT_EQ(uprOskolki::Centr_Y, c.y);
            expectRangeHole(1, {c.x + off, c.y, 16.76f});
        }
}

// Any balloon hit gets its points from a band: the one between the ten and the five belongs to the five.
TEST(ShotRules, BalloonBandsLeaveNoGap) {
    // The last 10 is at 0.045, the last 5 at 0.09, and a hit farther out still gets 1, tried just
    // past the bound and at 0.3.
    const std::pair<float, int> cases[] = {
        {0.0f, 10}, {0.045f, 10}, {0.0451f, 5}, {0.0475f, 5}, {0.05f, 5}, {0.09f, 5}, {0.0901f, 1}, {0.3f, 1},
    };
    for (const auto& [off, points] : cases) {
        ShotBench b;
        basicModule::tip_Mishen = 7;
        b.rules.M7Mishen = &b.slab("M7Mishen", {0, 2, 16});
        uprMishen7::mish_10Y = 2;
        // No band gives 99, so a hit that fell between two bands and wrote nothing would leave it
        // standing and fail the check.
        basicModule::rezVistrel = 99;
        uprMishen7::mish_10X = 0;
        b.fireAt({off, 2, 16});
        EXPECT_EQ(basicModule::rezVistrel, points) << off;
        EXPECT_EQ(basicModule::tekScore, points);
        EXPECT_TRUE(rezultat::sost_Object_New);
        EXPECT_FLOAT_EQ(uprMishen7::YMisheni, 4.0f);
        expectRangeHole(1, {off, 2, 16.76f});
    }
}

TEST(ShotRules, ACanScoresOnceUntilItIsBackUp) {
    ShotBench b;
    basicModule::tip_Mishen = 3;
    b.rules.M3Mishen1 = &b.slab("M3Mishen1", {-1, 1.2f, 15}, {0.2f, 0.3f, 0.1f});
    b.rules.M3Mishen3 = &b.slab("M3Mishen3", {0.5f, 1.2f, 15}, {0.2f, 0.3f, 0.1f});
    // Three cartridges left put the mark into slot 4, which the second part of the test relies on.
    basicModule::kolPatron = 3;
    b.fireAt({0.5f, 1.2f, 15});
    EXPECT_TRUE(uprMishen3::bankaSbita3);
    EXPECT_FALSE(uprMishen3::bankaSbita1);
    EXPECT_EQ(basicModule::rezVistrel, 1);
    EXPECT_EQ(basicModule::tekScore, 1);
    EXPECT_FLOAT_EQ(uprMishen3::zadPodem, 10.0f);
    EXPECT_TRUE(rezultat::sost_Object_New);
    expectRangeHole(4, {0.5f, 1.2f, 16.76f});

    // Down: a second hit does nothing at all.
    uprMishen3::zadPodem = 6.5f;
    // These values are moved away from what a hit writes, so that a repeated write would show: the
    // popup flag would turn true again, the mark would go to slot 3 instead of 4, and zadPodem
    // would return to 10.
    rezultat::sost_Object_New = false;
    basicModule::kolPatron = 2;
    const Written before = written();
    b.fireAt({0.5f, 1.25f, 15});
    EXPECT_EQ(written(), before);
    EXPECT_FLOAT_EQ(uprMishen3::zadPodem, 6.5f);
}

TEST(ShotRules, CandlesScoreEveryHit) {
    ShotBench b;
    basicModule::tip_Mishen = 4;
    b.rules.M4Mishen5 = &b.slab("M4Mishen5", {1, 1.3f, 15}, {0.05f, 0.3f, 0.05f});
    for (int shot = 1; shot <= 2; ++shot) {
        // Clearing the flag before each shot makes the check after it prove that this shot set it,
        // not the one before. The total then runs 1, 2 while the result of each shot stays 1.
        uprMishen4::hideM5 = false;
        b.fireAt({1, 1.3f, 15});
        EXPECT_TRUE(uprMishen4::hideM5);
        EXPECT_EQ(basicModule::rezVistrel, 1);
        EXPECT_EQ(basicModule::tekScore, shot);
    }
    EXPECT_FALSE(uprMishen4::hideM1);
    expectRangeHole(1, {1, 1.3f, 16.76f});
}

TEST(ShotRules, ACowboyScoresOnlyBeforeHeFires) {
    ShotBench b;
    basicModule::tip_Mishen = 5;
    b.rules.M5Mishen2 = &b.slab("M5Mishen2", {0, 1.2f, 15}, {0.5f, 1.8f, 0.2f});
    b.fireAt({0, 1.5f, 15});
    EXPECT_EQ(basicModule::rezVistrel, 1);
    EXPECT_EQ(basicModule::tekScore, 1);
    EXPECT_TRUE(uprMishen5::ubitKovboy);
    EXPECT_EQ(uprDirkaS::NomDir, 0);  // no mark in the duel
    b.fireAt({0, 1.5f, 15});          // falling back, but he had not fired: again
    EXPECT_EQ(basicModule::tekScore, 2);

    // KovboyFire1 is what blocks the hit: the shot before it scored although ubitKovboy was still
    // set. The other two flags are cleared so that setting them again would show.
    uprMishen5::KovboyFire1 = true;
    uprMishen5::ubitKovboy = false;
    rezultat::sost_Object_New = false;
    const Written before = written();
    b.fireAt({0, 1.5f, 15});
    EXPECT_EQ(written(), before);
    EXPECT_FALSE(uprMishen5::ubitKovboy);
}

TEST(ShotRules, TheBottleBreaksOnceWhileItsRequestStands) {
    ShotBench b;
    basicModule::tip_Mishen = 6;
    b.rules.M6Mishen = &b.slab("M6Mishen", {0.2f, 1.4f, 16}, {0.1f, 0.3f, 0.1f});
    // This point differs slightly from both the slab's centre and the aim, so the checks can tell
    // which one the shards use: they take 0.21 and 1.38, while the hole in the wall keeps the
    // aim's 0.2 and 1.45.
    uprMishen6::mish_KX = 0.21f;
    uprMishen6::mish_KY = 1.38f;
    b.fireAt({0.2f, 1.45f, 16});
    EXPECT_TRUE(uprMishen6::butilkaSbita);
    EXPECT_EQ(basicModule::rezVistrel, 1);
    EXPECT_EQ(basicModule::tekScore, 1);
    EXPECT_TRUE(uprOskolkiBut::Raskol);
    EXPECT_FLOAT_EQ(uprOskolkiBut::Centr_X, 0.21f);
    EXPECT_FLOAT_EQ(uprOskolkiBut::Centr_Y, 1.38f);
    EXPECT_FALSE(uprOskolki::Raskol);
    expectRangeHole(1, {0.2f, 1.45f, 16.76f});

    // butilkaSbita is still set from the first hit, which is why the same shot now changes
    // nothing. Raskol is cleared to show that the shards are not asked for a second time.
    uprOskolkiBut::Raskol = false;
    const Written before = written();
    b.fireAt({0.2f, 1.45f, 16});
    EXPECT_EQ(written(), before);
    EXPECT_FALSE(uprOskolkiBut::Raskol);
}

TEST(ShotRules, TheFlyLeavesABlotOnTheBackWall) {
    ShotBench b;
    basicModule::tip_Mishen = 8;
    b.rules.M8Mishen = &b.slab("M8Mishen", {-0.4f, 2.1f, 16.7f}, {0.04f, 0.04f, 0.02f});
    // The blot is numbered like a hole, so 11 left gives 12. It lands at the wall's depth of 16.76
    // although the fly was hit at 16.7, and no hole is placed, so that slot stays 0.
    basicModule::kolPatron = 11;
    b.fireAt({-0.4f, 2.1f, 16.7f});
    EXPECT_EQ(uprKlaksa::NomKl, 12);
    EXPECT_FLOAT_EQ(uprKlaksa::KlX, -0.4f);
    EXPECT_FLOAT_EQ(uprKlaksa::KlY, 2.1f);
    EXPECT_FLOAT_EQ(uprKlaksa::KlZ, 16.76f);
    EXPECT_EQ(uprDirkaS::NomDir, 0);
    EXPECT_EQ(basicModule::rezVistrel, 1);
    EXPECT_EQ(basicModule::tekScore, 1);
    EXPECT_FALSE(uprMishen8::sost_Object_New);
}

TEST(ShotRules, RoomSurfacesGetAHoleWhereTheyWereHit) {
    using Ref = GameObject* raschetPuli::*;
    // Pointers to members let one loop fill a different reference on each pass. That surface is
    // the one slab put into the scene, so the hole cannot come from another rule.
    const std::pair<const char*, Ref> surfaces[] = {
        {"fpotolok", &raschetPuli::fpotolok}, {"balka", &raschetPuli::balka},   {"stena_z", &raschetPuli::stena_z},
        {"ekran", &raschetPuli::ekran},       {"brevna", &raschetPuli::brevna},
    };
    for (const auto& [name, ref] : surfaces) {
        ShotBench b;
        b.rules.*ref = &b.slab(name, {0, 1.3f, 12}, {4, 4, 0.2f});
        basicModule::kolPatron = 14;
        b.fireAt({0.3f, 1.2f, 12});
        expectRangeHole(15, {0.3f, 1.2f, 12});  // the hit's own depth, not the back wall's
        EXPECT_EQ(basicModule::rezVistrel, 0) << name;
        EXPECT_FALSE(rezultat::sost_Object_New) << name;
        EXPECT_EQ(b.ricochets(), 0u);
    }
}

TEST(ShotRules, TheFloorRicochetsWhileSoundIsOn) {
    for (bool sound : {true, false}) {
        ShotBench b;
        // The top of the floor lies at y 0. A ray that falls at 45 degrees from 1.6 meets it at z
        // 1.6, well within the slab's length of 40.
        b.rules.pol = &b.slab("pol", {0, -0.1f, 0}, {5, 0.2f, 40});
        basicModule::soundOn = sound;
        const Written before = written();
        range_test::fireFrom(b.run, b.shot, {0, 1.6f, 0}, {0, -1, 1});
        EXPECT_EQ(b.ricochets(), sound ? 1u : 0u);
        EXPECT_EQ(written(), before);
    }
}

// A stand of the chosen exercise ricochets and scores nothing; a stand of another exercise does nothing.
TEST(ShotRules, OnlyTheChosenExercisesStandsRicochet) {
    const char* const stands[] = {"M1Stoika",  "M2Stoika",  "M3Stoika1", "M3Stoika4",
                                  "M4Stoika1", "M4Stoika5", "M6Stoika"};
    // The entries run parallel to the stand names, and the reference list inside the loop must
    // keep the same order: index 3 is M3Stoika4 in all three, owned by exercise 3.
    const int owner[] = {1, 2, 3, 3, 4, 4, 6};
    for (int i = 0; i < 7; ++i)
        for (int exercise = 1; exercise <= 8; ++exercise) {
            ShotBench b;
            GameObject& stand = b.slab(stands[i], {0, 0.6f, 15}, {0.1f, 1.2f, 0.1f});
            GameObject** ref[] = {&b.rules.M1Stoika,  &b.rules.M2Stoika,  &b.rules.M3Stoika1, &b.rules.M3Stoika4,
                                  &b.rules.M4Stoika1, &b.rules.M4Stoika5, &b.rules.M6Stoika};
            *ref[i] = &stand;
            basicModule::tip_Mishen = exercise;
            const Written before = written();
            b.fireAt({0, 0.6f, 15});
            // Over the 56 runs, seven stands by eight exercises, each stand may ricochet in one
            // exercise and must stay silent in the other seven.
            EXPECT_EQ(b.ricochets(), exercise == owner[i] ? 1u : 0u) << stands[i] << " in exercise " << exercise;
            EXPECT_EQ(written(), before);
        }
}

// A target of another exercise, and any exercise outside 1 to 8, run no rule.
TEST(ShotRules, OnlyTheChosenExercisesTargetCounts) {
    // Exercise 2 is valid but has no target of its own in this scene; 0, 9 and -1 lie outside the
    // range on both sides.
    for (int exercise : {0, 2, 9, -1}) {
        ShotBench b;
        b.rules.M1Mishen = &b.slab("M1Mishen", kCenter);
        basicModule::tip_Mishen = exercise;
        const Written before = written();
        b.fireAt(kCenter);
        EXPECT_EQ(written(), before) << exercise;
    }
}

// The slot names the cartridge: the one after the shot's, so the first of a magazine of n is n, the last 1.
// A count that names no mark (the pistol never leaves 15 behind a shot) places none rather than wiping the
// pool with 16, but the hit still scores.
TEST(ShotRules, TheMarkSlotIsTheCartridgesLeftPlusOne) {
    // The largest int is here because adding one to it overflows, which is undefined for signed
    // numbers, so the count has to be checked before the addition. The slots run from 1 to 15, and
    // 0 means that no mark is placed.
    const std::pair<int, int> cases[] = {{14, 15}, {8, 9}, {0, 1}, {15, 0}, {-1, 0}, {2147483647, 0}};
    for (const auto& [left, slot] : cases) {
        ShotBench b;
        paperTarget(b);
        basicModule::kolPatron = left;
        b.fireAt(kCenter);
        EXPECT_EQ(uprDirkaS::NomDir, slot) << left;
        EXPECT_EQ(uprDirkaM::NomDir, slot) << left;
        EXPECT_EQ(basicModule::rezVistrel, 10);
    }
}
