// Shots into the whole scene: the paper target, the plates, the room, with the shot object aimed directly.
#include <gtest/gtest.h>

#include <cmath>

#include "core/basicModule.h"
#include "range/uprDirkaM.h"
#include "range/uprDirkaS.h"
#include "range/uprMishen1.h"
#include "range/uprMishen2.h"
#include "range/uprOskolki.h"
#include "range_run.h"

using engine::GameObject;
using engine::Vec3;
using range_test::GameBench;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Vec3 paperCenter() { return {uprMishen1::mish10X, uprMishen1::mish10Y, uprMishen1::mish10Z}; }

size_t ricochets(GameBench& b) {
    size_t n = 0;
    for (const auto& s : b.run.rt().sounds) n += s.clip == "rikoshet" && s.source == b.shot.path();
    return n;
}

bool parked(const GameObject& o) { return glm::length(o.position() - Vec3(0, 0, -12)) < 1e-4f; }

}  // namespace

// A magazine fired at the paper: every shot scores by the ring it lands in, and each leaves its numbered hole
// in the paper, where it hit, and one in the back wall behind it.
TEST(ShotsInTheRange, ASeriesAtThePaperTargetScoresEveryShot) {
    GameBench b;
    b.run.frames(5, kFrame);
    // Offsets from the ten's centre, each well inside one band: the ring expected for it.
    const std::pair<Vec3, int> aims[] = {
        {{0.0f, 0.0f, 0}, 10},   {{0.03f, 0.02f, 0}, 10}, {{-0.07f, 0.0f, 0}, 9}, {{0.0f, 0.08f, 0}, 9},
        {{0.09f, -0.06f, 0}, 8}, {{-0.12f, 0.0f, 0}, 8},  {{0.0f, -0.17f, 0}, 7}, {{0.13f, 0.11f, 0}, 7},
        {{-0.22f, 0.03f, 0}, 6}, {{0.16f, -0.16f, 0}, 6}, {{0.27f, 0.0f, 0}, 5},  {{-0.25f, 0.2f, 0}, 5},
        {{0.28f, -0.28f, 0}, 5}, {{0.0f, 0.045f, 0}, 10}, {{0.0f, -0.23f, 0}, 6},
    };
    basicModule::kolPatron = 15;
    int total = 0;
    std::vector<Vec3> hits;
    for (const auto& [off, points] : aims) {
        --basicModule::kolPatron;  // as the pistol takes the cartridge before it asks for the shot
        const Vec3 at = paperCenter() + off;
        b.fireAt(at, kFrame);
        EXPECT_EQ(basicModule::rezVistrel, points) << off.x << ", " << off.y;
        EXPECT_GE(basicModule::rezVistrel, 5);
        EXPECT_LE(basicModule::rezVistrel, 10);
        total += points;
        EXPECT_EQ(basicModule::tekScore, total);
        hits.push_back(at);
    }
    b.run.frames(1, 0.0f);
    GameObject& paper = b.run.object("M1Mishen");
    for (int shot = 0; shot < 15; ++shot) {
        const int slot = 15 - shot;
        GameObject* inPaper = nullptr;
        for (GameObject* c : paper.children())
            if (c->name() == "Dirka" + std::to_string(slot)) inPaper = c;
        ASSERT_NE(inPaper, nullptr) << slot;
        // The paper has drifted on since; the hole went with it.
        EXPECT_NEAR(inPaper->position().y, hits[shot].y, 1e-3f);
        EXPECT_NEAR(inPaper->position().z, 15.0f, 1e-3f);
        GameObject& inWall = b.run.object("uprDirkaS/Dirka" + std::to_string(slot));
        EXPECT_NEAR(inWall.position().x, hits[shot].x, 2e-3f);
        EXPECT_NEAR(inWall.position().y, hits[shot].y, 2e-3f);
        EXPECT_FLOAT_EQ(inWall.position().z, 16.76f);
    }
}

// The marks of a 9-cartridge magazine use slots 9 down to 1, one per shot, and leave the rest parked.
TEST(ShotsInTheRange, SlotsRunFromTheMagazineSizeDownToOne) {
    GameBench b;
    basicModule::kolPatron = 9;
    for (int shot = 0; shot < 9; ++shot) {
        --basicModule::kolPatron;
        const Vec3 at{-0.8f + 0.2f * static_cast<float>(shot), 3.8f, 8.0f};  // the ceiling
        b.fireAt(at);
        b.run.frames(1, 0.0f);
        const int slot = 9 - shot;
        GameObject& hole = b.run.object("uprDirkaS/Dirka" + std::to_string(slot));
        EXPECT_NEAR(hole.position().x, at.x, 1e-3f) << slot;
        EXPECT_NEAR(hole.position().y, 3.8f, 1e-3f);
        EXPECT_NEAR(hole.position().z, 8.0f, 1e-3f);
        for (int higher = 10; higher <= 15; ++higher)
            EXPECT_TRUE(parked(b.run.object("uprDirkaS/Dirka" + std::to_string(higher))));
    }
    EXPECT_EQ(basicModule::tekScore, 0);
    EXPECT_EQ(ricochets(b), 0u);
}

TEST(ShotsInTheRange, TheFloorAndTheChosenStandRicochetOnly) {
    GameBench b;
    b.fireAt({0.2f, 0.0f, 6.0f});  // the floor
    EXPECT_EQ(ricochets(b), 1u);
    // The paper target's post, just under the paper and above the cover.
    const Vec3 post{uprMishen1::mish10X, 1.25f, 15.025f};
    b.fireAt(post);
    EXPECT_EQ(ricochets(b), 2u);
    b.run.frames(1, 0.0f);
    EXPECT_EQ(basicModule::tekScore, 0);
    EXPECT_EQ(basicModule::rezVistrel, 0);
    for (int n = 1; n <= 15; ++n) EXPECT_TRUE(parked(b.run.object("uprDirkaS/Dirka" + std::to_string(n))));

    // With the plates chosen the post is another exercise's stand: nothing at all. (No time passes, so the
    // paper target has not begun to sink.)
    basicModule::tip_Mishen = 2;
    b.fireAt(post);
    EXPECT_EQ(ricochets(b), 2u);
    basicModule::soundOn = false;
    b.fireAt({0.2f, 0.0f, 6.0f});
    EXPECT_EQ(ricochets(b), 2u);
}

namespace {

// Exercise 2 chosen and its rig raised.
void raisePlates(GameBench& b) {
    basicModule::tip_Mishen = 2;
    b.run.frames(40, kFrame);
}

struct Plate {
    GameObject* plate;
    Vec3 center;
};

Plate plate(GameBench& b, int n) {
    const float* c[][3] = {{&uprMishen2::mish1_10X, &uprMishen2::mish1_10Y, &uprMishen2::mish1_10Z},
                           {&uprMishen2::mish2_10X, &uprMishen2::mish2_10Y, &uprMishen2::mish2_10Z},
                           {&uprMishen2::mish3_10X, &uprMishen2::mish3_10Y, &uprMishen2::mish3_10Z},
                           {&uprMishen2::mish4_10X, &uprMishen2::mish4_10Y, &uprMishen2::mish4_10Z}};
    return {&b.run.object("M2Mishen" + std::to_string(n)), {*c[n - 1][0], *c[n - 1][1], *c[n - 1][2]}};
}

}  // namespace

// Behind the apron, where the shooter cannot see it, a hit plate is hidden and shown again in one step.
TEST(ShotsInTheRange, APlateHitBelowTheComeBackHeightNeverDisappears) {
    GameBench b;
    raisePlates(b);
    int low = 0;  // one to the side, clear of the sunk paper target behind the cover
    for (int frame = 0; frame < 2000 && low == 0; ++frame) {
        b.run.frames(1, kFrame);
        for (int n = 1; n <= 4; ++n)
            if (plate(b, n).center.y < 1.05f && std::fabs(plate(b, n).center.x) > 0.4f) low = n;
    }
    ASSERT_NE(low, 0);
    const Plate p = plate(b, low);
    range_test::fireFrom(b.run, b.shot, {p.center.x, p.center.y, 14.98f}, {0, 0, 1});  // between apron and plate
    EXPECT_EQ(basicModule::rezVistrel, 10);
    EXPECT_TRUE(uprOskolki::Raskol);
    EXPECT_FLOAT_EQ(uprOskolki::Centr_X, p.center.x);
    EXPECT_FLOAT_EQ(uprOskolki::Centr_Y, p.center.y);
    for (int frame = 0; frame < 3; ++frame) {
        b.run.frames(1, 0.0f);
        EXPECT_TRUE(p.plate->activeSelf());
    }
    EXPECT_FALSE(uprMishen2::hideM1 || uprMishen2::hideM2 || uprMishen2::hideM3 || uprMishen2::hideM4);
}

// A plate broken high stays away while it is up and comes back once the turning takes it low, while the rig
// stays up: in the same series.
TEST(ShotsInTheRange, APlateBrokenHighComesBackAfterTurningLow) {
    GameBench b;
    raisePlates(b);
    int high = 0;
    for (int n = 1; n <= 4; ++n)
        if (plate(b, n).center.y > 1.4f) high = n;
    ASSERT_NE(high, 0);
    b.fireAt(plate(b, high).center);
    EXPECT_EQ(basicModule::rezVistrel, 10);
    b.run.frames(1, kFrame);
    EXPECT_FALSE(plate(b, high).plate->activeSelf());
    float waited = 0;
    while (!plate(b, high).plate->activeSelf() && waited < 30) {
        EXPECT_GE(plate(b, high).center.y, 1.05f);
        b.run.frames(1, kFrame);
        waited += kFrame;
    }
    EXPECT_TRUE(plate(b, high).plate->activeSelf());
    EXPECT_LT(plate(b, high).center.y, 1.05f);
    EXPECT_LT(waited, 12.0f);  // a half turn at no less than 20 degrees a second
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(plate(b, n).plate->activeSelf());
}
