// Rays at points of the drawn targets and stands, in the whole scene with each exercise raised: every
// point must hit the object the shot resolution counts it as, and a point just beside a thin part must not.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/range_cans.h"
#include "assets/range_duel.h"
#include "assets/range_glass.h"
#include "assets/range_targets.h"
#include "core/basicModule.h"
#include "range/uprMishen5.h"
#include "support/game_run.h"

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWall = 16.76f;

// A point in an object's own frame, the ray's direction in the world and the object the ray must hit,
// starting a little before the point.
struct Aim {
    const char* what;
    std::string frame;
    Vec3 point;
    const char* hits;
    Vec3 direction{0, 0, 1};  // down the range
};

void expectHits(testing_support::GameRun& run, const std::vector<Aim>& aims) {
    for (const Aim& a : aims) {
        const Vec3 at = Vec3(run.object(a.frame).localToWorld() * glm::vec4(a.point, 1.0f));
        engine::RayHit hit;
        ASSERT_TRUE(run.rt().raycast(at - a.direction * 0.3f, a.direction, 35, hit)) << a.what;
        EXPECT_EQ(hit.object->name(), a.hits) << a.what;
    }
}

// Chooses the exercise and lets its rig rise.
testing_support::GameRun& raised(testing_support::GameRun& run, int exercise, float seconds = 1.0f) {
    basicModule::tip_Mishen = exercise;
    run.frames(static_cast<int>(seconds / kFrame), kFrame);
    return run;
}

}  // namespace

TEST(HitShapes, TheCowboyIsHitOnHisArmsHandsAndRevolvers) {
    testing_support::GameRun run;
    raised(run, 5);
    int risen = 0;  // wait until one stands at his full height, before he fires
    for (int i = 0; i < 600 && risen == 0; ++i) {
        run.frames(1, kFrame);
        for (int n = 1; n <= 3; ++n)
            if (run.object("M5Mishen" + std::to_string(n)).localPosition.z >= 1.2f && uprMishen5::zadPodem < 1.7f)
                risen = n;
    }
    ASSERT_NE(risen, 0);
    const std::string cowboy = "M5Mishen" + std::to_string(risen), figure = run.object(cowboy).path() + "/figura";
    const char* name = cowboy.c_str();
    using namespace assets;
    expectHits(run,
               {
                   {"his right hand beside the revolver", figure, kCowboyHandRight + Vec3(-0.035f, -0.02f, 0), name},
                   {"his left hand beside the revolver", figure, kCowboyHandLeft + Vec3(0.035f, -0.02f, 0), name},
                   {"the muzzle of his right revolver", figure, kCowboyMuzzleRight, name},
                   {"the muzzle of his left revolver", figure, kCowboyMuzzleLeft, name},
                   {"his right forearm", figure, glm::mix(kCowboyShoulderRight, kCowboyHandRight, 0.7f), name},
                   {"the brim of his hat", figure, {0.2f, 0.955f, 0}, name},
                   {"his boot above the cover", figure, {0.1f, kCowboyFeet + 0.7f, 0}, name},
                   {"below his right hand, beside his hip", figure, {-0.3f, 0.25f, 0}, "stena_z"},
               });
}

TEST(HitShapes, EveryDrawnPartOfAStandIsThatStand) {
    {
        testing_support::GameRun run;
        raised(run, 1);
        expectHits(run, {
                            {"the paper's post under the paper", "M1Stoika", {0, 0.58f, 0}, "M1Stoika"},
                            {"the post's foot", "M1Stoika", {0.15f, -0.655f, 0}, "M1Stoika"},
                        });
    }
    {
        testing_support::GameRun run;
        raised(run, 2);
        // In the wheel's frame: x across, y toward the shooter, z up; the plates' faces at y = 0.
        expectHits(run, {
                            {"the hub", "M2Stoika", {0.05f, -0.04f, 0.03f}, "M2Stoika"},
                            {"a spoke between the hub and a plate", "M2Stoika", {0, -0.035f, 0.4f}, "M2Stoika"},
                            {"the axle behind the hub, from above", "M2Stoika", {0, -0.5f, 0}, "M2Stoika", {0, -1, 0}},
                            // Its top 0.59 over its middle, so this is above the cover.
                            {"the apron's top corner", "fartuk", {0.78f, 0.57f, 0}, "M2Stoika"},
                        });
        // The hub's top shows above the line of sight over the cover, where the shooter can hit it.
        engine::RayHit hit;
        const Vec3 eye{0, 1.6f, -1};
        const Vec3 top = run.object("M2Stoika").position() + Vec3(0, assets::kPlateHubRadius - 0.03f, 0);
        ASSERT_TRUE(run.rt().raycast(eye, top - eye, 35, hit));
        EXPECT_EQ(hit.object->name(), "M2Stoika");
    }
    {
        testing_support::GameRun run;
        raised(run, 3);
        // Stand 1 is raised at the start. Its frame: x across, y away from the shooter, z up.
        using namespace assets;
        const float plate = kCanPlateTop - 0.006f;
        expectHits(run,
                   {
                       {"the can's plate beside the can", "M3Stoika1", {kCanRadius + 0.008f, 0, plate}, "M3Stoika1"},
                       {"the other side of the plate", "M3Stoika1", {-kCanRadius - 0.008f, 0, plate}, "M3Stoika1"},
                       {"the post", "M3Stoika1", {0, 0, 0.3f}, "M3Stoika1"},
                       {"the can on it", "M3Stoika1", {0, 0, 0.6f}, "M3Mishen1"},
                   });
    }
    {
        testing_support::GameRun run;
        raised(run, 4);
        using namespace assets;
        const float dish = kCandleTop - kCandleLength - 0.007f;
        expectHits(run, {
                            {"the dish beside the candle", "M4Stoika3", {0.045f, dish, 0}, "M4Stoika3"},
                            {"the wax candle", "M4Stoika3", {0.015f, kCandleTop - 0.1f, 0}, "M4Stoika3"},
                            {"the post", "M4Stoika3", {0, 0.2f, 0}, "M4Stoika3"},
                            {"the flame on it", "M4Stoika3", {0, kCandleTop + 0.05f, 0}, "M4Mishen3"},
                        });
    }
    {
        testing_support::GameRun run;
        raised(run, 6);
        using namespace assets;
        expectHits(run, {
                            {"the left post", "M6Stoika", {-kGallowsHalfSpan, 2.0f, 0}, "M6Stoika"},
                            {"the right post", "M6Stoika", {kGallowsHalfSpan, 1.5f, 0}, "M6Stoika"},
                            {"the right post's foot", "M6Stoika", {kGallowsHalfSpan + 0.1f, 0.02f, 0}, "M6Stoika"},
                            {"the crossbar", "M6Stoika", {0.9f, kGallowsHeight + 0.04f, 0}, "M6Stoika"},
                            {"the hook", "M6Stoika", {0, kGallowsHeight - 0.01f, 0}, "M6Stoika"},
                        });
    }
}

TEST(HitShapes, TheBottleIsHitOnItsNeckAndBodyAndMissedBesideItsNeck) {
    testing_support::GameRun run;
    raised(run, 6);
    // The swinging bottle's own axis, and the one of its own that lies across the line of the ray.
    GameObject& glass = run.object("M6Mishen");
    const engine::Quat turn = glass.rotation();
    const Vec3 across = glm::normalize(glm::conjugate(turn) * glm::cross(turn * Vec3(0, 1, 0), Vec3(0, 0, 1)));
    const float neck = assets::kBottleHeight * 0.5f - 0.06f;
    expectHits(run, {
                        {"the neck", "M6Mishen", Vec3(0, neck, 0) + across * 0.012f, "M6Mishen"},
                        {"the lip", "M6Mishen", Vec3(0, assets::kBottleHeight * 0.5f - 0.005f, 0), "M6Mishen"},
                        {"the body", "M6Mishen", Vec3(0, -0.08f, 0) + across * 0.05f, "M6Mishen"},
                        {"the shoulder", "M6Mishen", Vec3(0, 0.06f, 0) + across * 0.035f, "M6Mishen"},
                        {"beside the neck", "M6Mishen", Vec3(0, neck, 0) + across * 0.04f, "stena_z"},
                    });
    engine::RayHit hit;
    const Vec3 beside = Vec3(glass.localToWorld() * glm::vec4(Vec3(0, neck, 0) + across * 0.04f, 1.0f));
    ASSERT_TRUE(run.rt().raycast(beside - Vec3(0, 0, 1), {0, 0, 1}, 35, hit));
    EXPECT_NEAR(hit.point.z, kWall, 1e-3f);
}

TEST(HitShapes, TheBalloonIsHitToItsTopAndKnotAndMissedBesideIt) {
    testing_support::GameRun run;
    raised(run, 7, 3.0f);  // risen well clear of the cover
    using namespace assets;
    const float height = kBalloonRadius * kBalloonStretch;
    expectHits(run, {
                        {"its top", "M7Mishen", {0, height - 0.008f, 0}, "M7Mishen"},
                        {"its bottom beside the knot", "M7Mishen", {0.03f, -height + 0.01f, 0}, "M7Mishen"},
                        {"the knot", "M7Mishen", {0, -height - 0.01f, 0}, "M7Mishen"},
                        {"its widest", "M7Mishen", {kBalloonRadius - 0.005f, 0, 0}, "M7Mishen"},
                        {"beside it", "M7Mishen", {kBalloonRadius + 0.005f, 0, 0}, "stena_z"},
                        {"above it", "M7Mishen", {0, height + 0.005f, 0}, "stena_z"},
                    });
}
