// The exercise buttons and the marker that follows the chosen exercise.
#include <gtest/gtest.h>

#include "core/basicModule.h"
#include "menu/menyMarkerMishen.h"
#include "menu/menyMishen.h"
#include "menu_run.h"

using menu_test::MenuRun;

TEST(ExerciseButtons, APressChoosesStoresAndClicksAndTheMarkerFollows) {
    MenuRun run;
    // Taken before the press: the marker moves in x and y only and must keep its own depth.
    const float depth = run.object("menyMarkerMishen").position().z;
    run.tap("menyMishen7");
    EXPECT_EQ(basicModule::tip_Mishen, 7);
    // The default of -1 is no exercise, so a missing entry cannot pass for a stored 7.
    EXPECT_EQ(run.store().getInt("tip_Mishen", -1), 7);
    EXPECT_EQ(run.soundsFrom("menyMishen7"), 1);
    const engine::Vec3 at = run.object("menyMarkerMishen").position();
    // The third place of the lower row. Columns stand about 0.1273 of the width apart, so 0.309 +
    // 2 * 0.1273 gives 0.564; the rows are at 0.75 and 0.54.
    EXPECT_FLOAT_EQ(at.x, 0.564f);
    EXPECT_FLOAT_EQ(at.y, 0.54f);
    EXPECT_FLOAT_EQ(at.z, depth);
    // And the task line announces the new exercise.
    EXPECT_EQ(run.object("helpMishen").text->text, "HIT THE CENTER OF THE AIR BALL");
    EXPECT_EQ(run.object("helpMishen").text->color.a, 1.0f);
}

TEST(ExerciseButtons, EveryButtonStandsOnItsMarkerPlace) {
    MenuRun run;
    const char* names[] = {"menyMishen1", "menyMishen2", "menyMishen3", "menyMishen4",
                           "menyMishen5", "menyMishen6", "menyMishen7", "menyMishen8"};
    // Exercises count from 1 and the array from 0, hence n - 1. The first tap changes nothing, as
    // exercise 1 is already chosen, and its checks hold because the marker starts there.
    for (int n = 1; n <= 8; ++n) {
        run.tap(names[n - 1]);
        EXPECT_EQ(basicModule::tip_Mishen, n);
        const engine::Vec3 marker = run.object("menyMarkerMishen").position();
        const engine::Vec3 button = run.object(names[n - 1]).position();
        EXPECT_FLOAT_EQ(marker.x, button.x) << n;
        EXPECT_FLOAT_EQ(marker.y, button.y) << n;
    }
}

TEST(ExerciseButtons, TheChosenExercisesButtonDoesNothing) {
    MenuRun run;
    run.tap("menyMishen1");
    EXPECT_EQ(basicModule::tip_Mishen, 1);
    // The press returns without asking for a save or making a click, not merely with the same
    // number.
    EXPECT_FALSE(basicModule::saveDan);
    EXPECT_EQ(run.soundsFrom("menyMishen1"), 0);
}

TEST(ExerciseButtons, WithSoundOffThePressIsSilent) {
    MenuRun run;
    basicModule::soundOn = false;
    run.tap("menyMishen3");
    EXPECT_EQ(basicModule::tip_Mishen, 3);
    EXPECT_EQ(run.store().getInt("tip_Mishen", -1), 3);
    EXPECT_TRUE(run.rt().sounds.empty());
}

TEST(ExerciseButtons, HiddenButtonsIgnorePressesAndTheHiddenMarkerStays) {
    MenuRun run;
    run.tap("menyPlay");
    // The press below proves something only if the button is really hidden.
    ASSERT_FALSE(run.shown("menyMishen4"));
    run.behaviour<menyMishen4>("menyMishen4").OnPress();
    EXPECT_EQ(basicModule::tip_Mishen, 1);
    EXPECT_FALSE(basicModule::saveDan);
    basicModule::tip_Mishen = 6;  // whoever changes it, the hidden marker does not move
    run.frames(1);
    // Still the place of exercise 1, the one chosen when the marker was last shown.
    EXPECT_FLOAT_EQ(run.object("menyMarkerMishen").position().x, 0.309f);
    EXPECT_FLOAT_EQ(run.object("menyMarkerMishen").position().y, 0.75f);
}

TEST(ExerciseButtons, AStoredExerciseOutsideOneToEightLeavesTheMarkerButTheButtonsWork) {
    // 0 and 9 are the nearest values on either side of the range, and -3 adds a negative one.
    for (int stored : {0, 9, -3}) {
        testing_support::RunOptions o;
        // Adding 10 keeps the minus sign out of the folder name and gives each case its own: 0, 9
        // and -3 become 10, 19 and 7. The store is written before the run that loads it.
        o.storePath = menu_test::storeWith("menu-exercise-" + std::to_string(stored + 10), {{"tip_Mishen", stored}});
        MenuRun run(o);
        // The stored number is kept as it is, neither clamped nor replaced by a default.
        EXPECT_EQ(basicModule::tip_Mishen, stored);
        EXPECT_FLOAT_EQ(run.object("menyMarkerMishen").position().x, 0.309f) << stored;  // the scene's place
        EXPECT_FLOAT_EQ(run.object("menyMarkerMishen").position().y, 0.75f) << stored;
        // The marker lies across the middle of button 1 and lets the press through to it.
        run.tap("menyMishen1");
        // Button 1 acts here because the chosen number is not 1, although the marker lies where it
        // would for exercise 1.
        EXPECT_EQ(basicModule::tip_Mishen, 1) << stored;
        EXPECT_EQ(run.soundsFrom("menyMishen1"), 1);
        run.tap("menyMishen4");
        EXPECT_EQ(basicModule::tip_Mishen, 4);
        EXPECT_FLOAT_EQ(run.object("menyMarkerMishen").position().x, 0.691f);
    }
}

TEST(ExerciseButtons, RectanglesOnAWideScreen) {
    testing_support::RunOptions o;
    o.width = 1280;
    o.height = 720;
    MenuRun run(o);
    const engine::Rect b = run.object("menyMishen2").picture->rect;
    EXPECT_FLOAT_EQ(b.x, -81.6f);
    EXPECT_FLOAT_EQ(b.y, -76.5f);
    // The 102-pixel square of the 800 x 480 screen scales on each axis by itself: 102 * 1280 / 800
    // = 163.2 and 102 * 720 / 480 = 153. The rectangle is centred on its object, so x and y are
    // minus half of these.
    EXPECT_FLOAT_EQ(b.width, 163.2f);
    EXPECT_FLOAT_EQ(b.height, 153.0f);
    const engine::Rect m = run.object("menyMarkerMishen").picture->rect;
    EXPECT_FLOAT_EQ(m.y, -13.5f);
    // An 18-pixel strip on the reference screen: 18 * 720 / 480 = 27, with y at minus half.
    EXPECT_FLOAT_EQ(m.height, 27.0f);
}
