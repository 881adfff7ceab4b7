// The cowboy duel: the rig rising with the chosen exercise, the draws, the two shots and what they cost, the
// kill that prevents them, and a shot at a risen cowboy in the whole game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aiming/uprPistol.h"
#include "aiming/upravlenie.h"
#include "assets/range_duel.h"
#include "core/basicModule.h"
#include "core/room_measures.h"
#include "range/uprDirkaS.h"
#include "range/uprKlaksa.h"
#include "range/uprMishen5.h"
#include "range_run.h"
#include "results/rezKovboy.h"
#include "scene/parts.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// A binary fraction, so the duel's timer counts whole frames exactly: 1.8 falls in frame 116.
constexpr float kDt = 1.0f / 64.0f;

// Only the duel and the fly, with the gun side's requests in the test's hands.
struct DuelBench {
    testing_support::GameRun run{range_test::bareScene()};
    GameObject* rig = nullptr;
    GameObject* cowboy[3] = {};
    GameObject* first[3] = {};   // first-shot flashes
    GameObject* second[3] = {};  // second-shot flashes

    DuelBench() {
        scene::buildRangeDuel(run.rt());
        run.rt().start();
        rig = &run.object("uprMishen5");
        for (int n = 1; n <= 3; ++n) {
            const std::string d = std::to_string(n);
            cowboy[n - 1] = &run.object("M5Mishen" + d);
            first[n - 1] = &run.object("fire_K" + d + "P");
            second[n - 1] = &run.object("fire_K" + d + "L");
        }
    }

    void frames(int n, float dt = kDt) { run.frames(n, dt); }
    float height(int n) const { return cowboy[n - 1]->localPosition.z; }

    // The cowboy standing highest, 0 while all are down.
    int risen() const {
        int best = 0;
        for (int n = 1; n <= 3; ++n)
            if (height(n) > 0.0f && (best == 0 || height(n) > height(best))) best = n;
        return best;
    }

    // A series under way: the aiming controls shown, the confirmation closed, cartridges in the magazine.
    void series(int score, int cartridges = 10) {
        upravlenie::sost_Object_New = true;
        basicModule::fireExit = false;
        basicModule::kolPatron = cartridges;
        basicModule::tekScore = score;
    }

    // Chooses the duel and runs until the rig is up, in the frame that draws the first cowboy.
    int raise() {
        basicModule::tip_Mishen = 5;
        frames(32);
        return risen();
    }

    // Frames until the timer has reached `t`.
    void until(float t) {
        for (int i = 0; i < 2000 && uprMishen5::zadPodem < t; ++i) frames(1);
    }

    // Frames until the next cowboy is drawn (a draw starts the timer again), returning him.
    int nextDraw() {
        for (int i = 0; i < 2000; ++i) {
            frames(1);
            if (uprMishen5::zadPodem == 0.0f) return risen();
        }
        return 0;
    }

    int colts() {
        int n = 0;
        for (const auto& s : run.rt().sounds) n += s.clip == "koltVistrel" && s.source == "uprMishen5";
        return n;
    }

    bool anyFlash() const {
        for (int i = 0; i < 3; ++i)
            if (first[i]->activeSelf() || second[i]->activeSelf()) return true;
        return false;
    }
};

// Where an upright cowboy's hips are: his object stands at his soles.
Vec3 hips(const GameObject& c) { return c.position() - Vec3(0, assets::kCowboyFeet, 0); }

// The turn about the cowboy's first axis, compared as rotations.
bool turnedBack(const GameObject& c, float degrees) {
    return std::fabs(glm::dot(c.localRotation, engine::euler(degrees, 0, 0))) > 1.0f - 1e-6f;
}

}  // namespace

// Chosen, the rig rises from -1 to 0 in half a second and draws its first cowboy in the frame it arrives:
// never cowboy 1, who counts as drawn last at start-up. Everyone starts hidden behind the cover.
TEST(Duel, TheRigRisesWhenChosenAndDrawsOnArrival) {
    DuelBench b;
    b.frames(10);
    EXPECT_EQ(b.rig->position(), Vec3(0, -1, 15));
    EXPECT_FALSE(uprMishen5::sost_Object_New);

    basicModule::tip_Mishen = 5;
    b.frames(31);
    EXPECT_LT(b.rig->position().y, 0.0f);
    EXPECT_EQ(b.risen(), 0);
    b.frames(1);
    EXPECT_EQ(b.rig->position(), Vec3(0, 0, 15));
    EXPECT_TRUE(uprMishen5::sost_Object_New);
    const int drawn = b.risen();
    EXPECT_TRUE(drawn == 2 || drawn == 3) << drawn;
    EXPECT_EQ(b.height(drawn), kDt);  // drawn and risen one frame
    EXPECT_EQ(uprMishen5::zadPodem, 0.0f);
    for (int n = 1; n <= 3; ++n) {  // the others wait with their hats below the cover's top
        if (n == drawn) continue;
        EXPECT_LT(hips(*b.cowboy[n - 1]).y + assets::kCowboyHatTop, core::room::kCoverTopY);
    }

    // Cowboy 1 stands on the shooter's left, 3 on his right, each rising straight up.
    EXPECT_FLOAT_EQ(b.cowboy[0]->position().x, -0.8f);
    EXPECT_FLOAT_EQ(b.cowboy[2]->position().x, 0.8f);
    b.until(1.5f);
    EXPECT_FLOAT_EQ(b.height(drawn), 1.2f);
    EXPECT_FLOAT_EQ(hips(*b.cowboy[drawn - 1]).y, 1.2f);
}

// After cowboy p the next is never p again: the one after p for two of three draws, the other for the third.
TEST(Duel, ADrawNeverRepeatsTheCowboyBefore) {
    DuelBench b;
    std::vector<int> order{b.raise()};
    for (int i = 0; i < 90; ++i) order.push_back(b.nextDraw());
    int following = 0;
    for (size_t i = 1; i < order.size(); ++i) {
        ASSERT_GE(order[i], 1);
        ASSERT_NE(order[i], order[i - 1]);
        following += order[i] == order[i - 1] % 3 + 1;
    }
    EXPECT_GT(following, 45);
    EXPECT_LT(following, 75);
}

// In a series the risen cowboy fires at 1.8 and 2.0 s, each flash lasting until 1.87 and 2.07, and his first
// shot costs a point and shows the penalty; at a score of 0 it costs nothing and shows nothing.
TEST(Duel, HisFirstShotCostsAPointWhileThereIsOne) {
    for (int score : {3, 1, 0}) {
        DuelBench b;
        b.series(score);
        const int c = b.raise();
        b.until(1.79f);  // 1.796875
        EXPECT_FALSE(b.anyFlash());
        b.frames(1);  // 1.8125
        EXPECT_TRUE(uprMishen5::KovboyFire1);
        EXPECT_TRUE(b.first[c - 1]->activeSelf());
        EXPECT_EQ(b.colts(), 1);
        EXPECT_EQ(basicModule::tekScore, score > 0 ? score - 1 : 0) << score;
        EXPECT_EQ(rezKovboy::sost_Object_New, score > 0) << score;

        b.until(1.87f);
        EXPECT_FALSE(b.first[c - 1]->activeSelf());
        b.until(2.0f);
        EXPECT_TRUE(uprMishen5::KovboyFire2);
        EXPECT_TRUE(b.second[c - 1]->activeSelf());
        EXPECT_EQ(b.colts(), 2);
        b.until(2.07f);
        EXPECT_FALSE(b.anyFlash());
        EXPECT_EQ(basicModule::tekScore, score > 0 ? score - 1 : 0);  // the second shot costs nothing

        // He goes down and the next one is drawn about 3.3 s after him.
        EXPECT_NE(b.nextDraw(), c);
        EXPECT_FALSE(uprMishen5::KovboyFire1);
        EXPECT_EQ(b.colts(), 2);
    }
}

// He fires only at a shooter in a series who can answer, and only when he was drawn with cartridges left and
// has not been hit; his timer and his rise go on all the same.
TEST(Duel, HeHoldsFireUnlessEveryConditionHolds) {
    struct Case {
        const char* what;
        bool controls, exitOpen, emptyAtDraw, emptyAfterDraw, hit, fires;
    };
    const Case cases[] = {
        {"in a series", true, false, false, false, false, true},
        {"aiming controls withdrawn", false, false, false, false, false, false},
        {"end-of-series confirmation open", true, true, false, false, false, false},
        {"drawn with the magazine empty", true, false, true, false, false, false},
        {"the last cartridge spent after his draw", true, false, false, true, false, true},
        {"hit before his first shot", true, false, false, false, true, false},
    };
    for (const Case& k : cases) {
        DuelBench b;
        b.series(5, k.emptyAtDraw ? 0 : 4);
        upravlenie::sost_Object_New = k.controls;
        basicModule::fireExit = k.exitOpen;
        b.raise();
        if (k.emptyAfterDraw) basicModule::kolPatron = 0;
        if (k.hit) uprMishen5::ubitKovboy = true;
        b.until(2.2f);
        EXPECT_EQ(uprMishen5::KovboyFire1, k.fires) << k.what;
        EXPECT_EQ(uprMishen5::KovboyFire2, k.fires) << k.what;
        EXPECT_EQ(b.colts(), k.fires ? 2 : 0) << k.what;
        EXPECT_EQ(basicModule::tekScore, k.fires ? 4 : 5) << k.what;
        EXPECT_EQ(rezKovboy::sost_Object_New, k.fires) << k.what;
        EXPECT_GT(uprMishen5::zadPodem, 2.1f) << k.what;
    }
}

// A frame long enough to jump the first window loses both shots of that cycle; he can still be hit.
TEST(Duel, AFrameThatSkipsTheFirstWindowLosesBothShots) {
    DuelBench b;
    b.series(2);
    b.raise();
    b.until(1.78f);
    b.frames(1, 0.1f);  // 1.78 to 1.88
    b.until(2.2f);
    EXPECT_FALSE(uprMishen5::KovboyFire1);
    EXPECT_FALSE(uprMishen5::KovboyFire2);
    EXPECT_EQ(b.colts(), 0);
    EXPECT_EQ(basicModule::tekScore, 2);
}

// A kill at 0.5 s turns him back 180 degrees a second until the timer passes 2.1, about 288 degrees; one at
// 1.7 s about 72. He goes down with the angle he reached, which is undone once he is down.
TEST(Duel, AKilledCowboyFallsBackUntilHeGoesDown) {
    for (float at : {0.5f, 1.7f}) {
        DuelBench b;
        b.series(0);
        const int c = b.raise();
        b.until(at);
        uprMishen5::ubitKovboy = true;
        const int framesAt = static_cast<int>(uprMishen5::zadPodem / kDt);
        b.until(2.1f + kDt);
        // The frames from the one after the kill up to the last one below 2.1 s.
        const float angle = -180.0f * kDt * static_cast<float>(134 - framesAt);
        EXPECT_TRUE(turnedBack(*b.cowboy[c - 1], angle)) << at;
        EXPECT_NEAR(angle, -180.0f * (2.1f - at), 3.0f);
        EXPECT_LT(b.height(c), 1.2f);
        b.frames(5);
        EXPECT_TRUE(turnedBack(*b.cowboy[c - 1], angle)) << at;  // nobody is current any more

        for (int i = 0; i < 200 && b.height(c) > 0.0f; ++i) b.frames(1);
        EXPECT_TRUE(turnedBack(*b.cowboy[c - 1], 0.0f));
        EXPECT_FALSE(uprMishen5::KovboyFire1);
        EXPECT_EQ(b.colts(), 0);
    }
}

// Killed once he stands, he falls back about his soles as a hinged target does: they stay where they were,
// no part of his legs rises, and a quarter turn later he lies behind the cover, out of the shooter's sight.
TEST(Duel, AKilledCowboyFallsBackAboutHisSolesBehindTheCover) {
    DuelBench b;
    b.series(0);
    const int c = b.raise();
    b.until(1.3f);
    GameObject& figure = *b.cowboy[c - 1]->child("figura");
    const auto world = [&](Vec3 p) { return Vec3(figure.localToWorld() * glm::vec4(p, 1.0f)); };
    const Vec3 sole = world({0, assets::kCowboyFeet, 0}), knee = world({0, assets::kCowboyFeet + 0.4f, 0});
    uprMishen5::ubitKovboy = true;
    for (int i = 0; i < 32; ++i) {  // half a second: a quarter turn
        b.frames(1);
        EXPECT_LT(glm::length(world({0, assets::kCowboyFeet, 0}) - sole), 1e-4f);
        EXPECT_LE(world({0, assets::kCowboyFeet + 0.4f, 0}).y, knee.y + 1e-4f);
    }
    const Vec3 hat = world({0, assets::kCowboyHatTop, 0});
    EXPECT_GT(hat.z, sole.z + 1.5f);  // lying back, away from the shooter
    EXPECT_LT(hat.y, core::room::kCoverTopY - 0.3f);
    EXPECT_LT(world(assets::kCowboyMuzzleLeft).y, core::room::kCoverTopY);
}

// Another exercise chosen while a cowboy fires: the rig sinks with him, the duel and its flash stop at
// once, and only at the bottom are heights and timer reset.
TEST(Duel, ChoosingAnotherExerciseSinksTheRigWithHisFlashOut) {
    DuelBench b;
    b.series(3);
    const int c = b.raise();
    b.until(1.8f);
    ASSERT_TRUE(b.first[c - 1]->activeSelf());
    basicModule::tip_Mishen = 1;
    b.frames(1);
    EXPECT_FALSE(b.anyFlash());
    const float timer = uprMishen5::zadPodem;
    b.frames(30);
    EXPECT_EQ(uprMishen5::zadPodem, timer);
    EXPECT_FLOAT_EQ(b.height(c), 1.2f);
    EXPECT_LT(hips(*b.cowboy[c - 1]).y, 1.2f);
    b.frames(2);
    EXPECT_EQ(b.rig->position().y, -1.0f);
    EXPECT_EQ(b.risen(), 0);
    EXPECT_EQ(uprMishen5::zadPodem, 0.0f);
    EXPECT_EQ(b.colts(), 1);
}

// In the whole game: a shot at the risen cowboy before he fires scores one and leaves no mark, and he does
// not fire; the next cowboy fires first and costs that point, and a shot at him afterwards counts nothing.
TEST(Duel, AShotBeforeHisFirstCountsOneAndOneAfterNothing) {
    range_test::GameBench g;
    basicModule::tip_Mishen = 5;
    basicModule::faza_Game = 2;
    basicModule::podPistol = true;
    basicModule::kolPatron = 8;
    basicModule::tekScore = 0;
    for (int i = 0; i < 2000 && !(uprPistol::podPistolTek && upravlenie::sost_Object_New); ++i) g.run.frames(1, kDt);
    ASSERT_TRUE(upravlenie::sost_Object_New);

    const auto risenCowboy = [&]() -> GameObject* {
        GameObject* best = nullptr;
        for (int n = 1; n <= 3; ++n) {
            GameObject& c = g.run.object("M5Mishen" + std::to_string(n));
            if (!best || c.localPosition.z > best->localPosition.z) best = &c;
        }
        return best;
    };
    const auto untilTimer = [&](float lo, float hi) {
        for (int i = 0; i < 2000 && !(uprMishen5::zadPodem >= lo && uprMishen5::zadPodem < hi); ++i)
            g.run.frames(1, kDt);
    };
    const auto chest = [](GameObject& c) { return hips(c) + Vec3(0, 0.45f, 0); };

    untilTimer(1.2f, 1.3f);  // the new cowboy stands
    GameObject* target = risenCowboy();
    ASSERT_GE(hips(*target).y, 1.19f);
    g.fireAt(chest(*target), kDt);
    EXPECT_EQ(basicModule::tekScore, 1);
    EXPECT_EQ(basicModule::rezVistrel, 1);
    EXPECT_TRUE(uprMishen5::ubitKovboy);
    EXPECT_EQ(uprDirkaS::NomDir, 0);
    EXPECT_EQ(uprKlaksa::NomKl, 0);
    untilTimer(2.15f, 3.0f);
    EXPECT_FALSE(uprMishen5::KovboyFire1);
    EXPECT_FALSE(turnedBack(*target, 0.0f));
    EXPECT_EQ(basicModule::tekScore, 1);

    untilTimer(0.0f, 0.1f);  // the next cowboy is drawn
    untilTimer(1.9f, 1.95f);
    EXPECT_TRUE(uprMishen5::KovboyFire1);
    EXPECT_EQ(basicModule::tekScore, 0);
    EXPECT_TRUE(rezKovboy::sost_Object_New);
    g.fireAt(chest(*risenCowboy()), kDt);
    EXPECT_EQ(basicModule::tekScore, 0);
    EXPECT_FALSE(uprMishen5::ubitKovboy);
}
