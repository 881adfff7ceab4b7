// The three mark pools, served by their slot requests in the whole scene.
#include "range/mark_pool.h"

#include <gtest/gtest.h>

#include "range/uprDirkaM.h"
#include "range/uprDirkaS.h"
#include "range/uprKlaksa.h"
#include "range/uprMishen1.h"
#include "support/game_run.h"

using engine::GameObject;
using engine::Vec3;
using testing_support::GameRun;

namespace {

// One row describes a pool by its rig's name, the name stem of its marks and the addresses of its
// static request fields, so one test body can write and read the requests of all three.
struct Pool {
    const char* name;
    const char* mark;
    int* slot;
    float *x, *y, *z;
};
// The order matters: the drift test picks uprDirkaS as row 0 and uprDirkaM as row 1.
const Pool kPools[] = {
    {"uprDirkaS", "Dirka", &uprDirkaS::NomDir, &uprDirkaS::DirX, &uprDirkaS::DirY, &uprDirkaS::DirZ},
    {"uprDirkaM", "Dirka", &uprDirkaM::NomDir, &uprDirkaM::DirX, &uprDirkaM::DirY, &uprDirkaM::DirZ},
    {"uprKlaksa", "Klaksa", &uprKlaksa::NomKl, &uprKlaksa::KlX, &uprKlaksa::KlY, &uprKlaksa::KlZ},
};

// Marks are numbered from 1 but stored from 0, so "uprDirkaS/Dirka7" is at index 6.
std::vector<GameObject*> marksOf(GameRun& run, const Pool& p) {
    std::vector<GameObject*> marks;
    for (int n = 1; n <= 15; ++n) marks.push_back(&run.object(std::string(p.name) + "/" + p.mark + std::to_string(n)));
    return marks;
}

// Only writes the request; no mark moves until a frame is run.
void request(const Pool& p, int slot, Vec3 at) {
    *p.x = at.x;
    *p.y = at.y;
    *p.z = at.z;
    *p.slot = slot;
}

// Compares world positions, so it holds for a mark under its own rig and for one hung from the
// paper.
void expectAt(const GameObject& o, Vec3 at) {
    EXPECT_NEAR(o.position().x, at.x, 1e-4f) << o.name();
    EXPECT_NEAR(o.position().y, at.y, 1e-4f) << o.name();
    EXPECT_NEAR(o.position().z, at.z, 1e-4f) << o.name();
}

}  // namespace

// No frame is run here, so these are the values the built scene starts with.
TEST(MarkPools, StartParkedWithTheRequestPointingAtTheParking) {
    GameRun run;
    for (const Pool& p : kPools) {
        EXPECT_EQ(*p.slot, 0);
        EXPECT_FLOAT_EQ(*p.z, -12.0f);
        for (GameObject* m : marksOf(run, p)) expectAt(*m, core::room::kParking);
    }
}

TEST(MarkPools, APlacementMovesOnlyItsMarkAndIsServedOnce) {
    for (const Pool& p : kPools) {
        GameRun run;
        auto marks = marksOf(run, p);
        request(p, 7, {0.3f, 1.2f, 16.76f});
        run.frames(1);
        EXPECT_EQ(*p.slot, 0) << p.name;
        EXPECT_FLOAT_EQ(*p.x, 0.3f);
        EXPECT_FLOAT_EQ(*p.z, 16.76f);
        for (int n = 1; n <= 15; ++n) expectAt(*marks[n - 1], n == 7 ? Vec3{0.3f, 1.2f, 16.76f} : core::room::kParking);
        // A placed mark asked for again goes to the new point.
        request(p, 7, {-0.5f, 2.0f, 16.76f});
        run.frames(1);
        expectAt(*marks[6], {-0.5f, 2.0f, 16.76f});
    }
}

TEST(MarkPools, IdleAndUnknownSlotsMoveNothing) {
    for (const Pool& p : kPools) {
        GameRun run;
        auto marks = marksOf(run, p);
        // Slots 1 to 15 place a mark and 16 clears the pool; 0 asks for nothing, and 17 and -1 lie
        // outside both. Such a slot is left standing, not reset to 0.
        for (int slot : {0, 17, -1}) {
            request(p, slot, {0.3f, 1.2f, 16.76f});
            run.frames(2);
            EXPECT_EQ(*p.slot, slot) << p.name;
            for (GameObject* m : marks) expectAt(*m, core::room::kParking);
        }
    }
}

TEST(MarkPools, ClearingParksTheWholePoolAndKeepsTheRequestedPoint) {
    for (const Pool& p : kPools) {
        GameRun run;
        auto marks = marksOf(run, p);
        // A pool holds one request at a time, so each placement needs its own frame before the
        // next overwrites it. Slot 3 comes last and leaves x at 0.1 * 3 = 0.3.
        for (int n : {15, 14, 3}) {
            request(p, n, {0.1f * static_cast<float>(n), 1.5f, 15.0f});
            run.frames(1);
        }
        *p.slot = 16;
        run.frames(1);
        EXPECT_EQ(*p.slot, 0);
        EXPECT_FLOAT_EQ(*p.x, 0.3f);  // the last placement's, left as it was
        for (GameObject* m : marks) expectAt(*m, core::room::kParking);
    }
}

// Holes in the paper ride with it as it drifts; holes in the back wall stay. Cleared, they ride no more.
TEST(MarkPools, TargetHolesDriftWithThePaperTarget) {
    GameRun run;
    GameObject& paper = run.object("M1Mishen");
    // Looked up before the placement, which takes the hole out from under uprDirkaM.
    GameObject& inPaper = run.object("uprDirkaM/Dirka4");
    GameObject& inWall = run.object("uprDirkaS/Dirka4");
    run.frames(1);
    const Vec3 at{uprMishen1::mish10X + 0.1f, uprMishen1::mish10Y, 15.0f};
    request(kPools[1], 4, at);
    request(kPools[0], 4, {at.x, at.y, 16.76f});
    // A frame of zero length serves both requests without moving the paper, so the holes start
    // exactly at the point computed from its centre.
    run.frames(1, 0.0f);
    EXPECT_EQ(inPaper.parent(), &paper);

    const float before = uprMishen1::mish10X;
    // 100 frames of 0.1 s at 0.05 a second give the 0.5.
    run.frames(100, 0.1f);  // ten seconds: 0.5 further toward -x
    const float drift = uprMishen1::mish10X - before;
    EXPECT_NEAR(drift, -0.5f, 1e-3f);
    expectAt(inPaper, {at.x + drift, at.y, at.z});
    expectAt(inWall, {at.x, at.y, 16.76f});

    uprDirkaM::NomDir = 16;
    run.frames(1);
    EXPECT_NE(inPaper.parent(), &paper);
    // Two more seconds move the paper by 0.1, far beyond the 1e-4 tolerance, so a hole still
    // attached would show.
    run.frames(20, 0.1f);
    expectAt(inPaper, core::room::kParking);
}
