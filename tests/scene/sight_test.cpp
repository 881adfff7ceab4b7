// What the shooter sees over the cover from both firing lines: a broken plate comes back behind the plates'
// apron, the apron hides no more than that, and it is out of sight with the fly, which shows whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/range.h"
#include "core/basicModule.h"
#include "core/room_measures.h"
#include "range/uprMishen2.h"
#include "range/uprMishen8.h"
#include "support/game_run.h"

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const Vec3 kEyes[] = {{0, core::room::kEyeY, core::room::kNearEyeZ}, {0, core::room::kEyeY, core::room::kFarEyeZ}};

engine::RayHit look(testing_support::GameRun& run, const Vec3& eye, const Vec3& at) {
    engine::RayHit hit;
    EXPECT_TRUE(run.rt().raycast(eye, at - eye, 35, hit));
    return hit;
}

// The ray stops at the cover or at the apron, the plates' stand before the plates' faces.
bool stoppedInFront(const engine::RayHit& hit) {
    if (!hit.object) return false;
    return hit.object->name() == "ekran" || (hit.object->name() == "M2Stoika" && hit.point.z < 15.0f);
}

// Points round the upper half of a plate's rim on both its faces, the plate standing upright about `center`;
// a little inside it, so a ray that reaches them would meet the plate.
template <typename F>
void upperRim(Vec3 center, F&& each) {
    const float r = assets::kPlateRadius - 0.0005f, half = assets::kPlateThickness * 0.5f - 0.0005f;
    for (float face : {-half, half})
        for (int deg = 0; deg <= 180; deg += 15) {
            const float a = glm::radians(static_cast<float>(deg));
            each(center + Vec3(r * std::cos(a), r * std::sin(a), face));
        }
}

void raisePlates(testing_support::GameRun& run) {
    basicModule::tip_Mishen = 2;
    run.frames(40, kFrame);
    ASSERT_EQ(run.object("uprMishen2").position().y, 1.0f);
}

Vec3 centerOf(int plate) {
    const float* c[][2] = {{&uprMishen2::mish1_10X, &uprMishen2::mish1_10Y},
                           {&uprMishen2::mish2_10X, &uprMishen2::mish2_10Y},
                           {&uprMishen2::mish3_10X, &uprMishen2::mish3_10Y},
                           {&uprMishen2::mish4_10X, &uprMishen2::mish4_10Y}};
    return {*c[plate - 1][0], *c[plate - 1][1], 15.0f + assets::kPlateThickness * 0.5f};
}

}  // namespace

// The highest a plate can come back: its centre at 1.05, on either side of the wheel. Every ray at its rim
// stops at the apron or the cover; a centimetre above that rim the shooter sees past the apron.
TEST(Sight, TheApronHidesAPlateComingBackAndNoMore) {
    testing_support::GameRun run;
    raisePlates(run);
    const float across = std::sqrt(0.6f * 0.6f - 0.05f * 0.05f);
    for (const Vec3& eye : kEyes)
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 center{side * across, 1.05f, 15.0f + assets::kPlateThickness * 0.5f};
            upperRim(center, [&](const Vec3& p) {
                EXPECT_TRUE(stoppedInFront(look(run, eye, p))) << "from " << eye.z << " at " << p.x << ", " << p.y;
            });
            const Vec3 above = center + Vec3(0, assets::kPlateRadius + 0.01f, -assets::kPlateThickness * 0.5f);
            EXPECT_GT(look(run, eye, above).point.z, 14.99f) << "from " << eye.z << " at " << above.x;
        }
}

// Each plate, broken high and brought back by the turning wheel at its own speed: in the frame it is shown
// again, the shooter sees none of it from either firing line.
TEST(Sight, EveryPlateComesBackUnseen) {
    testing_support::GameRun run;
    raisePlates(run);
    bool* const hide[] = {&uprMishen2::hideM1, &uprMishen2::hideM2, &uprMishen2::hideM3, &uprMishen2::hideM4};
    bool sides[2] = {false, false};
    for (int round = 0; round < 3; ++round)
        for (int n = 1; n <= 4; ++n) {
            GameObject& plate = run.object("M2Mishen" + std::to_string(n));
            for (int i = 0; i < 3000 && centerOf(n).y < 1.4f; ++i) run.frames(1, kFrame);
            ASSERT_GE(centerOf(n).y, 1.4f);
            *hide[n - 1] = true;  // as a hit asks, drawing a new direction and speed
            run.frames(1, kFrame);
            ASSERT_FALSE(plate.activeSelf());
            for (int i = 0; i < 3000 && !plate.activeSelf(); ++i) run.frames(1, kFrame);
            ASSERT_TRUE(plate.activeSelf());
            const Vec3 center = centerOf(n);
            ASSERT_LT(center.y, 1.05f);
            sides[center.x > 0] = true;
            for (const Vec3& eye : kEyes)
                upperRim(center, [&](const Vec3& p) {
                    const engine::RayHit hit = look(run, eye, p);
                    EXPECT_TRUE(stoppedInFront(hit)) << "plate " << n << " from " << eye.z << " hits "
                                                     << (hit.object ? hit.object->name() : "nothing");
                });
        }
    EXPECT_TRUE(sides[0] && sides[1]);  // the wheel turned both ways
}

// With the fly chosen the plates' rig is down and its apron behind the cover; the fly, just started again
// at the bottom of its area, shows down to the lowest point of its tail from both firing lines.
TEST(Sight, TheFlyShowsWholeAtItsStartWithTheApronOutOfSight) {
    testing_support::GameRun run;
    basicModule::tip_Mishen = 8;
    run.frames(60, kFrame);
    uprMishen8::sost_Object_New = false;  // as a hit does
    run.frames(1, kFrame);
    GameObject& fly = run.object("M8Mishen");
    ASSERT_NEAR(fly.position().y, 1.2f, 0.01f);
    ASSERT_EQ(run.object("uprMishen2").position().y, 0.0f);

    GameObject& apron = run.object("fartuk");
    Vec3 lowest{0, 10, 0}, top{0, -10, 0};
    for (GameObject* part : fly.children())
        for (const engine::Vertex& v : part->renderer->mesh->vertices) {
            const Vec3 p = Vec3(part->localToWorld() * glm::vec4(v.position, 1.0f));
            if (p.y < lowest.y) lowest = p;
        }
    for (const engine::Vertex& v : apron.renderer->mesh->vertices) top = glm::max(top, v.position);
    for (const Vec3& eye : kEyes) {
        const engine::RayHit hit = look(run, eye, lowest);
        ASSERT_NE(hit.object, nullptr);
        EXPECT_EQ(hit.object->name(), "M8Mishen") << "from " << eye.z;
        for (float x : {-top.x, 0.0f, top.x}) {
            const Vec3 edge = Vec3(apron.localToWorld() * glm::vec4(x, top.y, -top.z, 1.0f));
            EXPECT_EQ(look(run, eye, edge).object->name(), "ekran") << "from " << eye.z << " at " << x;
        }
    }
}
