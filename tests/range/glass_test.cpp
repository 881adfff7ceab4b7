// The bottle on its rope, the air balloon, and the bursts of pieces when a plate or the bottle breaks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/basicModule.h"
#include "range/shard_burst.h"
#include "range/uprMishen6.h"
#include "range/uprMishen7.h"
#include "range/uprOskolki.h"
#include "range/uprOskolkiBut.h"
#include "range_run.h"

using engine::GameObject;
using engine::Vec3;
using range_test::GameBench;
using testing_support::GameRun;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLanding = -1.6f;

bool at(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) { return glm::length(a - b) < tolerance; }
bool parked(const GameObject& o) { return at(o.position(), {0, 0, -12}); }
bool unturned(const GameObject& o) { return std::fabs(std::fabs(o.localRotation.w) - 1.0f) < 1e-6f; }

size_t plays(GameRun& run, const std::string& clip, const std::string& source) {
    size_t n = 0;
    for (const auto& s : run.rt().sounds) n += s.clip == clip && s.source == source;
    return n;
}

std::array<GameObject*, 12> pieces(GameRun& run, const std::string& rig) {
    std::array<GameObject*, 12> p{};
    for (int n = 0; n < 12; ++n) p[n] = &run.object(rig + "/oskolok_" + std::to_string(n + 1));
    return p;
}

// As the shot resolution starts a burst.
template <typename Burst>
void trigger(float x, float y) {
    Burst::Centr_X = x;
    Burst::Centr_Y = y;
    Burst::FazaRaskol = 0;
    Burst::Raskol = true;
}

const char* const kBreak = "butilkaRazbita";
const char* const kRing = "oskolki";

}  // namespace

// The stops are tested before a piece moves: it passes a stop by one step, is seen there for one frame and
// is set back on it in the next; gravity changes the speed before the move.
TEST(ShardMotion, APiecePassesItsStopForOneFrameAndIsSetBackOnIt) {
    range::Shards s{};
    s[0].KY = -1.55f;
    s[0].SkY = -1.0f;
    s[0].KZ = 1.45f;
    s[0].SkZ = 2.0f;
    s[0].SkX = 0.5f;
    s[1].KY = 1.0f;  // still high: the burst goes on

    range::moveShards(s, 0.1f);
    EXPECT_FLOAT_EQ(s[0].KY, -1.55f + (-1.0f - 1.0f) * 0.1f);
    EXPECT_TRUE(range::passingLanding(s[0]));
    EXPECT_FLOAT_EQ(s[0].KZ, 1.65f);
    EXPECT_FALSE(range::allLanded(s));

    for (int step = 0; step < 3; ++step) {
        const float x = s[0].KX;
        range::moveShards(s, 0.1f);
        EXPECT_EQ(s[0].KY, kLanding);
        EXPECT_FALSE(range::passingLanding(s[0]));
        EXPECT_EQ(s[0].KZ, 1.5f);
        EXPECT_FLOAT_EQ(s[0].KX, x + 0.05f);  // landed, it keeps sliding sideways
    }

    // Ending a step exactly on the landing height counts as landed, and passes nothing.
    range::Shards exact{};
    for (auto& piece : exact) piece.KY = kLanding;
    EXPECT_TRUE(range::allLanded(exact));
    EXPECT_FALSE(range::passingLanding(exact[0]));
}

// A whole bottle burst: thrown from the bottle's centre at depth 15 with one breaking sound, falling piece
// by piece, and parked in the frame the last piece goes down, never seen resting all together.
TEST(ShardBursts, ABottleBurstFliesFromItsCenterAndIsParkedWhenTheLastPieceLands) {
    GameRun run;
    GameObject& rig = run.object("uprOskolkiBut");
    const auto p = pieces(run, "uprOskolkiBut");
    for (GameObject* piece : p) EXPECT_TRUE(parked(*piece));
    trigger<uprOskolkiBut>(0.4f, 1.7f);
    run.frames(1, kFrame);

    EXPECT_TRUE(at(rig.position(), {0.4f, 1.7f, 15.0f}));
    EXPECT_EQ(uprOskolkiBut::FazaRaskol, 1);
    EXPECT_EQ(plays(run, kBreak, "uprOskolkiBut"), 1u);
    for (GameObject* piece : p) {
        EXPECT_LT(glm::length(piece->localPosition), 0.1f);
        EXPECT_GT(piece->localPosition.z, 0.0f);  // every piece leaves the centre in the frame of the throw
    }

    int frames = 1, setBack = 0;
    while (uprOskolkiBut::Raskol && frames < 200) {
        std::array<Vec3, 12> before;
        std::array<engine::Quat, 12> turnedBefore;
        for (int n = 0; n < 12; ++n) {
            before[n] = p[n]->localPosition;
            turnedBefore[n] = p[n]->localRotation;
        }
        run.frames(1, kFrame);
        ++frames;
        if (!uprOskolkiBut::Raskol) break;
        bool oneStillUp = false;
        for (int n = 0; n < 12; ++n) {
            const Vec3 now = p[n]->localPosition;
            oneStillUp = oneStillUp || now.y > kLanding;
            if (before[n].y < kLanding) ++setBack;
            if (before[n].y <= kLanding) {
                EXPECT_EQ(now.y, kLanding) << n;
                EXPECT_NE(now.x, before[n].x) << n;                    // sliding on
                EXPECT_NE(p[n]->localRotation, turnedBefore[n]) << n;  // and spinning
            }
            if (before[n].z > 1.5f) {
                EXPECT_EQ(now.z, 1.5f) << n;
            }
            EXPECT_LE(now.z, 1.5f + 2.0f * kFrame);
        }
        EXPECT_TRUE(oneStillUp);
    }
    EXPECT_GT(setBack, 0);
    EXPECT_GE(static_cast<float>(frames) * kFrame, 0.35f);
    EXPECT_LE(static_cast<float>(frames) * kFrame, 1.15f);

    EXPECT_EQ(uprOskolkiBut::FazaRaskol, 0);
    EXPECT_TRUE(at(rig.position(), {0, 0, 0}));
    for (GameObject* piece : p) {
        EXPECT_TRUE(parked(*piece));
        EXPECT_TRUE(unturned(*piece));
    }
    EXPECT_EQ(plays(run, kBreak, "uprOskolkiBut"), 1u);
    run.frames(30, kFrame);
    for (GameObject* piece : p) EXPECT_TRUE(parked(*piece));
}

namespace {

struct PlateFlight {
    int frames = 0;
    size_t rings = 0;
    std::vector<Vec3> track;  // every piece, every frame
};

PlateFlight flyPlateBurst(bool sound) {
    GameRun run;
    basicModule::soundOn = sound;
    const auto p = pieces(run, "uprOskolki");
    trigger<uprOskolki>(-0.3f, 1.6f);
    PlateFlight f;
    do {
        run.frames(1, kFrame);
        ++f.frames;
        for (GameObject* piece : p) f.track.push_back(piece->position());
    } while (uprOskolki::Raskol && f.frames < 200);
    f.rings = plays(run, kRing, "uprOskolki");
    return f;
}

}  // namespace

// Four of a plate's pieces ring as they land, each once; with sound off the same burst flies silent.
TEST(ShardBursts, APlateBurstRingsFourTimesWithSoundOnAndFliesTheSameSilent) {
    const PlateFlight loud = flyPlateBurst(true);
    const PlateFlight silent = flyPlateBurst(false);
    EXPECT_EQ(loud.rings, 4u);
    EXPECT_EQ(silent.rings, 0u);
    EXPECT_EQ(loud.frames, silent.frames);
    EXPECT_EQ(loud.track, silent.track);
    EXPECT_LE(static_cast<float>(loud.frames) * kFrame, 1.15f);
}

// One long frame carries every piece past the landing height: the burst is thrown, lands and is parked in
// that frame, and all four landing sounds of a plate come with it.
TEST(ShardBursts, ALongFrameEndsTheBurstAtOnce) {
    GameRun run;
    trigger<uprOskolki>(0.6f, 1.5f);
    trigger<uprOskolkiBut>(-0.2f, 1.9f);
    run.frames(1, 1.0f);
    EXPECT_FALSE(uprOskolki::Raskol);
    EXPECT_FALSE(uprOskolkiBut::Raskol);
    EXPECT_EQ(plays(run, kRing, "uprOskolki"), 4u);
    EXPECT_EQ(plays(run, kBreak, "uprOskolkiBut"), 1u);
    for (const char* name : {"uprOskolki", "uprOskolkiBut"}) {
        EXPECT_TRUE(at(run.object(name).position(), {0, 0, 0})) << name;
        for (GameObject* piece : pieces(run, name)) EXPECT_TRUE(parked(*piece)) << name;
    }
}

// A second start while the pieces fly throws the one set again from the new centre, with no parking between.
TEST(ShardBursts, ABurstStartedAgainWhileFlyingThrowsTheSamePiecesFromTheNewCenter) {
    GameRun run;
    GameObject& rig = run.object("uprOskolkiBut");
    trigger<uprOskolkiBut>(0.5f, 1.8f);
    run.frames(20, kFrame);
    ASSERT_TRUE(uprOskolkiBut::Raskol);

    trigger<uprOskolkiBut>(-0.6f, 2.1f);
    run.frames(1, kFrame);
    EXPECT_TRUE(uprOskolkiBut::Raskol);
    EXPECT_EQ(uprOskolkiBut::FazaRaskol, 1);
    EXPECT_TRUE(at(rig.position(), {-0.6f, 2.1f, 15.0f}));
    EXPECT_EQ(rig.children().size(), 12u);
    for (GameObject* piece : pieces(run, "uprOskolkiBut")) {
        EXPECT_LT(glm::length(piece->position() - Vec3(-0.6f, 2.1f, 15.0f)), 0.1f);
    }
    EXPECT_EQ(plays(run, kBreak, "uprOskolkiBut"), 2u);

    run.frames(80, kFrame);
    EXPECT_FALSE(uprOskolkiBut::Raskol);
    for (GameObject* piece : pieces(run, "uprOskolkiBut")) EXPECT_TRUE(parked(*piece));
}

namespace {

struct BottleRig {
    GameRun& run;
    GameObject& rig = run.object("uprMishen6");
    GameObject& bottle = run.object("M6Mishen");
    float height() const { return rig.position().y; }
};

}  // namespace

// Not chosen, the rig rests down while the rope swings on; chosen, it rises to 0 in about 0.83 s.
TEST(Bottle, RestsDownUntilChosenThenRisesWhileTheRopeSwingsOn) {
    GameRun run;
    BottleRig b{run};
    run.frames(1, kFrame);
    const float x = uprMishen6::mish_KX;
    run.frames(30, kFrame);
    EXPECT_EQ(b.height(), -2.5f);
    EXPECT_EQ(b.rig.position().z, 16.0f);
    EXPECT_FALSE(uprMishen6::sost_Object_New);
    EXPECT_NE(uprMishen6::mish_KX, x);
    EXPECT_FLOAT_EQ(uprMishen6::mish_KX, b.bottle.position().x);
    EXPECT_FLOAT_EQ(uprMishen6::mish_KY, b.bottle.position().y);

    basicModule::tip_Mishen = 6;
    run.frames(49, kFrame);
    EXPECT_LT(b.height(), 0.0f);
    run.frames(2, kFrame);
    EXPECT_EQ(b.height(), 0.0f);
    EXPECT_TRUE(uprMishen6::sost_Object_New);
    // Hanging in view above the cover.
    EXPECT_GT(uprMishen6::mish_KY, 1.4f);
}

// A hit bottle is hidden at once; the rig goes down with no bottle, never rises with none, and the new bottle
// is hung as soon as the rig is below -2.3, out of sight. A hit while it comes back up sends it down again
// from where it was.
TEST(Bottle, IsHiddenOnAHitAndReplacedOnlyBelowTheCover) {
    GameRun run;
    BottleRig b{run};
    basicModule::tip_Mishen = 6;
    run.frames(60, kFrame);
    ASSERT_EQ(b.height(), 0.0f);

    uprMishen6::butilkaSbita = true;
    run.frames(1, kFrame);
    EXPECT_FALSE(b.bottle.activeSelf());
    EXPECT_FALSE(uprMishen6::butilkaSbita);
    float last = b.height();
    int frames = 0;
    while (!b.bottle.activeSelf() && frames < 120) {
        EXPECT_GE(last, -2.3f);
        run.frames(1, kFrame);
        ++frames;
        EXPECT_LT(b.height(), last);
        last = b.height();
    }
    EXPECT_TRUE(b.bottle.activeSelf());
    EXPECT_LT(b.height(), -2.3f);
    EXPECT_GT(b.height(), -2.5f);  // replaced on the way down: it never rests down broken
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 0.77f, 0.03f);

    run.frames(20, kFrame);
    const float rising = b.height();
    ASSERT_GT(rising, -2.3f);
    ASSERT_LT(rising, 0.0f);
    uprMishen6::butilkaSbita = true;
    run.frames(1, kFrame);
    EXPECT_FALSE(b.bottle.activeSelf());
    EXPECT_FLOAT_EQ(b.height(), rising + 3.0f * kFrame);  // this frame's rise came before the hit was seen
    run.frames(1, kFrame);
    EXPECT_NEAR(b.height(), rising, 1e-5f);
}

// The swing turns once the angle is beyond the bound it heads for, and keeps the step that passed it.
TEST(Bottle, TheSwingTurnsBackFromBeyondItsBound) {
    struct Case {
        float start;
        float firstStep;  // the sign of the first frame's change
        float secondStep;
    };
    const Case cases[] = {
        {45.5f, +1, -1},   // heading for +45 and already past it: one more step out, then back
        {-45.5f, +1, +1},  // past the other bound, heading away from it
        {0.0f, +1, +1},
    };
    for (const Case& c : cases) {
        GameRun run;
        uprMishen6& swing = *run.object("uprMishen6").behaviour<uprMishen6>();
        swing.ugolMisheni = c.start;
        run.frames(1, kFrame);
        const float first = swing.ugolMisheni - c.start;
        EXPECT_NEAR(first, c.firstStep * 2.8f * (46.0f - std::fabs(c.start)) * kFrame, 1e-4f) << c.start;
        const float before = swing.ugolMisheni;
        run.frames(1, kFrame);
        EXPECT_GT((swing.ugolMisheni - before) * c.secondStep, 0.0f) << c.start;
    }

    // Over a long run it stays within one step of the bounds and the bottle goes from side to side.
    GameRun run;
    uprMishen6& swing = *run.object("uprMishen6").behaviour<uprMishen6>();
    float lo = 0, hi = 0, left = 0, right = 0;
    for (int i = 0; i < 600; ++i) {
        run.frames(1, kFrame);
        lo = std::min(lo, swing.ugolMisheni);
        hi = std::max(hi, swing.ugolMisheni);
        left = std::min(left, uprMishen6::mish_KX);
        right = std::max(right, uprMishen6::mish_KX);
    }
    EXPECT_GT(hi, 45.0f);
    EXPECT_LT(hi, 45.1f);
    EXPECT_LT(lo, -45.0f);
    EXPECT_GT(lo, -45.1f);
    EXPECT_LT(left, -0.9f);
    EXPECT_GT(right, 0.9f);
}

namespace {

GameObject& balloon(GameRun& run) { return run.object("M7Mishen"); }
std::string color(GameRun& run) { return balloon(run).renderer->material.mainTexture->name; }

}  // namespace

// While another exercise is chosen the balloon waits at 0.8 where it was; chosen, it rises 0.3 a second and at
// 3.5 the next one starts at 0.8 at a new place, in the next colour.
TEST(Balloon, WaitsAtItsStartHeightUntilChosenThenRisesToTheTop) {
    GameRun run;
    run.frames(1, kFrame);
    EXPECT_TRUE(at(balloon(run).position(), {0, 0.8f, 16}));
    run.frames(60, kFrame);
    EXPECT_TRUE(at(balloon(run).position(), {0, 0.8f, 16}));
    EXPECT_FALSE(uprMishen7::sost_Object_New);
    EXPECT_EQ(color(run), "sharTexturKr");

    basicModule::tip_Mishen = 7;
    run.frames(60, kFrame);
    EXPECT_NEAR(balloon(run).position().y, 1.1f, 1e-3f);
    EXPECT_FLOAT_EQ(uprMishen7::mish_10X, run.object("mishenDan").position().x);
    EXPECT_FLOAT_EQ(uprMishen7::mish_10Y, run.object("mishenDan").position().y);

    int frames = 60;
    while (balloon(run).position().y > 0.85f && frames < 700) {
        run.frames(1, kFrame);
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 9.0f, 0.05f);
    EXPECT_FLOAT_EQ(balloon(run).position().y, 0.8f);
    EXPECT_GE(balloon(run).position().x, -1.4f);
    EXPECT_LE(balloon(run).position().x, 1.4f);
    EXPECT_NE(balloon(run).position().x, 0.0f);
    EXPECT_EQ(color(run), "sharTexturSr");

    // Chosen away, it is back at 0.8 at once, where it was.
    const float x = balloon(run).position().x;
    run.frames(120, kFrame);
    basicModule::tip_Mishen = 1;
    run.frames(1, kFrame);
    EXPECT_TRUE(at(balloon(run).position(), {x, 0.8f, 16}));
}

// Chosen from the start, the first balloon rises from where the scene put it, height 0 at x 0.
TEST(Balloon, ChosenFromTheStartTheFirstBalloonRisesFromZero) {
    GameRun run;
    basicModule::tip_Mishen = 7;
    run.frames(1, 0.1f);
    EXPECT_TRUE(at(balloon(run).position(), {0, 0.03f, 16}));
}

// Shots through the whole scene at the bottle and the balloon.
TEST(GlassShots, AHitBottleScoresOnceBreaksAndIsGone) {
    GameBench b;
    basicModule::tip_Mishen = 6;
    b.run.frames(60, kFrame);
    basicModule::kolPatron = 5;
    const Vec3 center{uprMishen6::mish_KX, uprMishen6::mish_KY, 16.0f};
    b.fireAt(center);
    EXPECT_EQ(basicModule::rezVistrel, 1);
    EXPECT_EQ(basicModule::tekScore, 1);
    EXPECT_TRUE(uprOskolkiBut::Raskol);

    b.run.frames(1, 0.0f);
    EXPECT_FALSE(b.run.object("M6Mishen").activeSelf());
    EXPECT_TRUE(at(b.run.object("uprOskolkiBut").position(), {center.x, center.y, 15.0f}));
    EXPECT_EQ(plays(b.run, kBreak, "uprOskolkiBut"), 1u);

    // The same line again meets no bottle.
    b.fireAt(center);
    EXPECT_EQ(basicModule::tekScore, 1);

    // The gallows' crossbar only ricochets.
    b.fireAt({0.9f, 3.04f, 16.0f});
    EXPECT_EQ(plays(b.run, "rikoshet", b.shot.path()), 1u);
    EXPECT_EQ(basicModule::tekScore, 1);
}

// Straight down the range at the balloon: points by the distance across from its middle, and every hit
// starts the next balloon at 0.8 in the next colour, round the four.
TEST(GlassShots, EveryBalloonHitScoresByItsBandAndBringsTheNextColor) {
    GameBench b;
    basicModule::tip_Mishen = 7;
    struct Shot {
        float across;
        int points;
        const char* next;
    };
    const Shot shots[] = {
        {0.0f, 10, "sharTexturSr"},
        {0.07f, 5, "sharTexturZe"},
        {-0.13f, 1, "sharTexturSi"},
        {0.03f, 10, "sharTexturKr"},
    };
    int total = 0;
    for (const Shot& s : shots) {
        while (balloon(b.run).position().y < 1.15f) b.run.frames(1, kFrame);  // clear of the sunk targets
        const float x = uprMishen7::mish_10X, y = uprMishen7::mish_10Y;
        range_test::fireFrom(b.run, b.shot, {x + s.across, y, 14.6f}, {0, 0, 1});
        EXPECT_EQ(basicModule::rezVistrel, s.points) << s.across;
        total += s.points;
        EXPECT_EQ(basicModule::tekScore, total);
        b.run.frames(1, 0.0f);
        EXPECT_EQ(color(b.run), s.next);
        EXPECT_FLOAT_EQ(balloon(b.run).position().y, 0.8f);
    }
}
