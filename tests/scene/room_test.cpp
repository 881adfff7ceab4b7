// The room as the shot ray and the camera meet it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/room_measures.h"
#include "scene/parts.h"
#include "support/game_run.h"

using engine::Vec3;

namespace {
// Builds the room by itself and sends rays through it, reading back which object stopped each ray
// and where. The fixture turns off the run's own scene building through its options, then adds the
// room in its constructor, so each test starts from a freshly built room. The ray tests share one
// helper for casting, while the last test finds objects by name.
struct Room : ::testing::Test {
    Room() : run(noScene()) { scene::buildRoom(run.rt()); }
    // Static because it runs while the member run is still being constructed, before the fixture
    // has any state to use.
    static testing_support::RunOptions noScene() {
        testing_support::RunOptions o;
        o.buildScene = false;
        return o;
    }
    engine::RayHit cast(Vec3 from, Vec3 dir) {
        engine::RayHit hit;
        // A miss fails the test without stopping it, so a caller that needs the object asserts on
        // it first. The reach of 35 covers the 28.76 from the far camera depth, z -12, to the wall
        // at z 16.76.
        EXPECT_TRUE(run.rt().raycast(from, dir, 35, hit)) << dir.x << " " << dir.y << " " << dir.z;
        return hit;
    }
    testing_support::GameRun run;
    const Vec3 eye{0, 1.6f, -1};
};
}  // namespace

TEST_F(Room, EverySurfaceTakesTheShotsThatReachIt) {
    struct Case {
        Vec3 dir;
        const char* surface;
        int axis;
        float at;
    } cases[] = {
        {{0, 0, 1}, "stena_z", 2, 16.76f},       {{0, -1, 0.2f}, "pol", 1, 0.0f},
        {{0, 1, 0.05f}, "fpotolok", 1, 3.8f},    {{-1, 0, 0.3f}, "stenaLevaya", 0, -2.5f},
        {{1, 0, 0.3f}, "stenaPravaya", 0, 2.5f}, {{0, -0.45f, 15.3f}, "ekran", 2, 14.3f},
        {{0, 1.6f, 17.6f}, "brevna", 2, 16.48f}, {{0, 1.99f, 10.0f}, "balka", 2, 8.85f},
    };
    // A direction is an offset from the eye at (0, 1.6, -1): {0, -0.45, 15.3} leads to (0, 1.15,
    // 14.3), the front of "ekran".
    for (const Case& c : cases) {
        engine::RayHit hit = cast(eye, c.dir);
        ASSERT_NE(hit.object, nullptr) << c.surface;
        EXPECT_EQ(hit.object->name(), c.surface);
        EXPECT_NEAR(hit.point[c.axis], c.at, 0.15f) << c.surface;
    }
}

TEST_F(Room, TheLanesAreClearFromBothFiringLines) {
    // Whatever a target shows above the cover, from either camera depth, is reached before any surface.
    for (float camZ : {-1.0f, -12.0f})
        for (float x : {-1.4f, -0.6f, 0.0f, 0.6f, 1.4f})
            for (float y : {1.2f, 1.6f, 2.2f, 2.7f, 3.5f}) {
                Vec3 target{x, y, 15.0f}, from{0, 1.6f, camZ};
                // The ray runs on past the target point. From z -1 through y 3.5 it has climbed to
                // about 3.62 at z 16, still under the ceiling at 3.8.
                engine::RayHit hit = cast(from, target - from);
                EXPECT_GE(hit.point.z, 16.0f) << x << "," << y << " from " << camZ << ": " << hit.object->name();
            }
}

TEST_F(Room, CameraAndAimLight) {
    engine::GameObject& cam = run.object("uprCamera");
    EXPECT_EQ(cam.position(), Vec3(0, 1.6f, -1));
    EXPECT_NEAR(cam.forward().z, 1, 1e-6f);
    ASSERT_NE(cam.camera, nullptr);
    EXPECT_NEAR(cam.camera->verticalFov, 40, 5);
    engine::GameObject& aim = run.object("podsvetka");
    EXPECT_EQ(aim.parent(), &cam);
    ASSERT_NE(aim.light, nullptr);
    EXPECT_EQ(aim.light->kind, engine::LightKind::Spot);
    Vec3 e = aim.localEulerAngles();
    EXPECT_NEAR(e.x, 75, 1e-3f);
    EXPECT_NEAR(e.y, 45, 1e-3f);
    for (const char* name : {"pol", "fpotolok", "balka", "stena_z", "brevna", "ekran"})
        EXPECT_FALSE(run.object(name).colliders.empty()) << name;
}
