// The menu pistol: the chosen model turning while the menu is up.
#include <gtest/gtest.h>

#include "core/basicModule.h"
#include "menu/PistolDemo.h"
#include "menu_run.h"

using menu_test::MenuRun;

namespace {

// In the order of selectPistol, so an index here is the number of the pistol: 3 is PistolPM.
const char* kModels[] = {"PistolBeretta", "PistolLuger", "PistolColt", "PistolPM", "PistolDesert"};

std::vector<bool> activeModels(testing_support::GameRun& run) {
    std::vector<bool> on;
    for (const char* m : kModels) on.push_back(run.object("PistolDemo").child(m)->activeSelf());
    return on;
}

}  // namespace

TEST(MenuPistol, TurnsNinetyDegreesASecondFromNinety) {
    // A plain GameRun, because MenuRun steps a frame while it is built and the angle would no
    // longer be at its starting 90.
    testing_support::GameRun run;
    auto& demo = *run.object("PistolDemo").behaviour<PistolDemo>();
    EXPECT_EQ(demo.angle(), 90.0f);
    // Two steps of 0.5 s add 2 * 45 degrees to 90, which gives 180.
    run.frames(2, 0.5f);
    EXPECT_EQ(demo.angle(), 180.0f);
    run.frames(4, 0.5f);  // 3 s in all: 360 wraps to 0
    EXPECT_EQ(demo.angle(), 0.0f);
    const engine::Vec3 e = run.object("PistolDemo").localEulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
}

TEST(MenuPistol, TheWrapTakesThreeHundredSixtyOncePerStep) {
    testing_support::GameRun run;
    auto& demo = *run.object("PistolDemo").behaviour<PistolDemo>();
    // One step adds 8 * 90 = 720, so 810 less a single 360 leaves 450. The step of no time below
    // adds nothing but still takes off another 360, down to 90.
    run.frames(1, 8.0f);  // 90 + 720
    EXPECT_EQ(demo.angle(), 450.0f);
    run.frames(1, 0.0f);
    EXPECT_EQ(demo.angle(), 90.0f);
    const engine::Vec3 e = run.object("PistolDemo").localEulerAngles();
    EXPECT_NEAR(e.y, 90.0f, 1e-3f);
}

TEST(MenuPistol, ShowsTheChosenModelAndFollowsThePistolButton) {
    MenuRun run;
    EXPECT_EQ(activeModels(run), (std::vector<bool>{true, false, false, false, false}));
    // Read before the tap, whose frames go on turning the pistol: a change of model must not
    // restart the angle.
    const float angle = run.object("PistolDemo").behaviour<PistolDemo>()->angle();
    run.tap("menyPistol");
    EXPECT_EQ(activeModels(run), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_GT(run.object("PistolDemo").behaviour<PistolDemo>()->angle(), angle);  // no jump back
}

TEST(MenuPistol, AllModelsOffBeforeTheFirstFrame) {
    testing_support::GameRun before;
    EXPECT_EQ(activeModels(before), (std::vector<bool>(5, false)));
}

TEST(MenuPistol, AllModelsOffInASeries) {
    MenuRun run;
    run.tap("menyPlay");
    // Looks right after the tap and again after each of two more frames, so a model switched on
    // for one of them would be caught.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(activeModels(run), (std::vector<bool>(5, false)));
        run.frames(1);
    }
    // Only the models are switched off; their parent object stays active.
    EXPECT_TRUE(run.object("PistolDemo").activeSelf());
}

TEST(MenuPistol, APistolOutsideTheFiveLeavesTheModelsAsTheyWere) {
    MenuRun run;
    // Shows a model other than the first, so that keeping the old one can be told from falling
    // back to pistol 0.
    basicModule::selectPistol = 3;
    run.frames(1);
    basicModule::selectPistol = 7;
    run.frames(3);
    EXPECT_EQ(activeModels(run), (std::vector<bool>{false, false, false, true, false}));
}
