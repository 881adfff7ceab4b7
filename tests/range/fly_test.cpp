// The crawling fly: its sixteen headings, the bounds of its area on the back wall, the start at the bottom
// after a hit, and being put away while another exercise is chosen.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/basicModule.h"
#include "range/uprKlaksa.h"
#include "range/uprMishen8.h"
#include "range_run.h"
#include "scene/parts.h"

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kDt = 1.0f / 64.0f;
constexpr float kEps = 1e-5f;

struct FlyBench {
    testing_support::GameRun run{range_test::bareScene()};
    GameObject* fly = nullptr;

    explicit FlyBench(int exercise = 8) {
        scene::buildRangeDuel(run.rt());
        basicModule::tip_Mishen = exercise;
        run.rt().start();
        fly = &run.object("M8Mishen");
    }

    void frames(int n, float dt = kDt) { run.frames(n, dt); }
    Vec3 at() const { return fly->position(); }
    // Where the fly faces on the wall, in world x and y.
    Vec3 facing() const { return fly->forward(); }
};

// World positions read back through the wall's turned frame carry a rounding of a few millionths.
bool near(const Vec3& a, const Vec3& b) { return glm::length(a - b) < kEps; }

bool onEdge(const Vec3& p) {
    return std::fabs(p.x + 1) < kEps || std::fabs(p.x - 1) < kEps || std::fabs(p.y - 1.2f) < kEps ||
           std::fabs(p.y - 2.7f) < kEps;
}

// The motion a second of the heading `n` steps of 22.5 degrees round from straight up toward -x.
Vec3 rate(int n) {
    static const float main = 0.2f, side = 0.05f;
    const float across[] = {0, -side, -main, -main, -main, -main, -main, -side,
                            0, side,  main,  main,  main,  main,  main,  side};
    const float up[] = {main,  main,  main,  side,  0, -side, -main, -main,
                        -main, -main, -main, -side, 0, side,  main,  main};
    return {across[n], up[n], 0};
}

}  // namespace

// Chosen at start-up, the fly stays where the scene put it for the first frame (which draws its first leg),
// is found below its area in the second and set on the bottom edge, and draws its next leg in the third.
TEST(Fly, ChosenAtStartUpItShowsAtTheBottomInTheSecondFrame) {
    FlyBench b;
    const Vec3 placed = b.at();
    EXPECT_TRUE(near(placed, {0, 0, 16.75f}));
    b.frames(1);
    EXPECT_EQ(b.at(), placed);
    b.frames(1);
    EXPECT_NEAR(b.at().y, 1.2f, kEps);
    EXPECT_LE(std::fabs(b.at().x), 0.2f * kDt + kEps);
    const Vec3 settled = b.at();
    b.frames(1);
    EXPECT_EQ(b.at(), settled);
    EXPECT_TRUE(uprMishen8::sost_Object_New);
}

// Over many legs the fly takes each of the sixteen headings, faces the way it crawls, moves by the
// heading's rates and stays inside x -1..1 and y 1.2..2.7 on the wall; a step that would leave the area is
// cut at the edge, and the next frame draws a new leg without moving.
TEST(Fly, CrawlsInSixteenHeadingsInsideItsArea) {
    FlyBench b;
    b.frames(3);
    std::set<int> headings;
    int draws = 0, cuts = 0;
    bool cut = false;
    for (int i = 0; i < 64 * 400; ++i) {
        const Vec3 before = b.at();
        b.frames(1);
        const Vec3 now = b.at();
        ASSERT_GE(now.x, -1.0f - kEps);
        ASSERT_LE(now.x, 1.0f + kEps);
        ASSERT_GE(now.y, 1.2f - kEps);
        ASSERT_LE(now.y, 2.7f + kEps);
        ASSERT_NEAR(now.z, 16.75f, kEps);
        const Vec3 moved = now - before;
        if (moved == Vec3(0)) {  // a new leg drawn, or a step cut to nothing
            ++draws;
            cut = false;
            continue;
        }
        ASSERT_FALSE(cut) << "a leg cut at the edge went on without a new draw";
        // Heading 0 faces up the wall, 90 toward -x.
        const Vec3 f = b.facing();
        ASSERT_NEAR(f.z, 0.0f, kEps);
        float deg = glm::degrees(std::atan2(-f.x, f.y));
        if (deg < 0) deg += 360.0f;
        const int n = static_cast<int>(std::lround(deg / 22.5f)) % 16;
        ASSERT_NEAR(deg, 22.5f * static_cast<float>(n), 1e-3f);
        headings.insert(n);
        const Vec3 step = rate(n) * kDt;
        if (std::fabs(moved.x - step.x) > kEps || std::fabs(moved.y - step.y) > kEps) {
            ASSERT_TRUE(onEdge(now)) << n;
            cut = true;
            ++cuts;
        }
    }
    EXPECT_EQ(headings.size(), 16u);
    EXPECT_GT(draws, 80);  // legs of 2 to 5 s, some cut short at the edges
    EXPECT_GT(cuts, 5);
}

// A fly exactly on the edge is inside its area: a leg drawn along the bottom edge runs its whole time.
TEST(Fly, ALegAlongTheEdgeRunsItsWholeTime) {
    FlyBench b;
    b.frames(3);
    bool drawn = false;
    for (int i = 0; i < 64 * 2000; ++i) {
        const Vec3 before = b.at();
        b.frames(1);
        if (b.at() == before) {
            drawn = true;
            continue;
        }
        // The first step of a leg across the wall from the bottom edge, with room for 2.5 s of it.
        if (drawn && std::fabs(before.y - 1.2f) < kEps && std::fabs(b.facing().y) < kEps &&
            std::fabs(before.x) < 0.5f) {
            int steps = 1;
            for (int k = 0; k < 64 * 6; ++k) {
                const Vec3 last = b.at();
                b.frames(1);
                if (b.at() == last) break;
                EXPECT_NEAR(b.at().y, 1.2f, kEps);
                ++steps;
            }
            EXPECT_GE(steps, 2 * 64 - 1);  // a leg lasts at least 2 s
            EXPECT_LE(steps, 5 * 64 + 1);
            return;
        }
        drawn = false;
    }
    FAIL() << "the fly never set off along the bottom edge";
}

// Every hit starts the fly again in its next frame step: at the bottom edge plus one frame upward, heading
// up, at a new place across the wall.
TEST(Fly, AHitStartsItAgainAtTheBottom) {
    FlyBench b;
    b.frames(200);
    std::set<float> xs;
    for (int hit = 0; hit < 12; ++hit) {
        b.frames(64 + hit * 13);
        uprMishen8::sost_Object_New = false;  // as the shot resolution does
        b.frames(1);
        EXPECT_TRUE(uprMishen8::sost_Object_New);
        EXPECT_NEAR(b.at().y, 1.2f + 0.2f * kDt, kEps);
        EXPECT_GE(b.at().x, -1.0f - kEps);
        EXPECT_LE(b.at().x, 1.0f + kEps);
        EXPECT_NEAR(b.facing().y, 1.0f, kEps);
        xs.insert(b.at().x);
    }
    EXPECT_GT(xs.size(), 10u);
}

// Another exercise puts it away below its area, unturned, however long it stays chosen; chosen again, it
// starts at the bottom edge.
TEST(Fly, AnotherExercisePutsItAwayUntilItIsChosenAgain) {
    FlyBench b;
    b.frames(300);
    basicModule::tip_Mishen = 3;
    b.frames(1);
    EXPECT_FALSE(uprMishen8::sost_Object_New);
    EXPECT_TRUE(near(b.at(), {0, 0, 16.75f}));
    EXPECT_EQ(b.fly->localRotation, engine::euler(0, 0, 0));
    b.frames(640, 0.1f);
    EXPECT_TRUE(near(b.at(), {0, 0, 16.75f}));
    basicModule::tip_Mishen = 8;
    b.frames(1);
    EXPECT_NEAR(b.at().y, 1.2f + 0.2f * kDt, kEps);
    EXPECT_NEAR(b.facing().y, 1.0f, kEps);
}

// In the whole game a shot at the crawling fly scores one, leaves its blot on the back wall where it hit,
// and the fly starts again at the bottom.
TEST(Fly, AShotAtItLeavesABlotAndItStartsAgain) {
    range_test::GameBench g;
    basicModule::tip_Mishen = 8;
    basicModule::tekScore = 0;
    basicModule::kolPatron = 4;
    g.run.frames(64 * 6, kDt);
    GameObject& fly = g.run.object("M8Mishen");
    ASSERT_GT(fly.position().y, 1.25f);  // clear of the cover
    const Vec3 aim = fly.position() + Vec3(0, 0, -0.02f);
    g.fireAt(aim, 0.0f);
    EXPECT_EQ(basicModule::tekScore, 1);
    EXPECT_EQ(basicModule::rezVistrel, 1);
    g.run.frames(1, kDt);
    GameObject& blot = g.run.object("Klaksa5");
    EXPECT_NEAR(blot.position().x, aim.x, 0.01f);
    EXPECT_NEAR(blot.position().y, aim.y, 0.01f);
    EXPECT_FLOAT_EQ(blot.position().z, 16.76f);
    EXPECT_NEAR(fly.position().y, 1.2f + 0.2f * kDt, kEps);
}
