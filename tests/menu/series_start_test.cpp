// The start button: a series starts only from a shown button with the held pistol settled.
#include <gtest/gtest.h>

#include "aiming/uprGilza.h"
#include "aiming/uprPistol.h"
#include "core/basicModule.h"
#include "menu/menyPlay.h"
#include "menu_run.h"
#include "range/uprDirkaM.h"
#include "range/uprDirkaS.h"
#include "range/uprKlaksa.h"

using menu_test::MenuRun;

namespace {

// Presses the start button against a series state filled with leftovers and checks what the press
// resets, requests or leaves alone. Calling OnPress directly steps no frame, so the bare requests
// can be read, such as phase 2; a tap also steps the game, which moves on to phase 3 and hides the
// menu. A press counts when the button is shown and podPistol agrees with podPistolTek, so tests
// settle the pistol before pressing again. The values set here differ from those a press leaves,
// so a reset that was skipped shows up, and so does one made by a press that should have been
// ignored.
void dirtySeries() {
    basicModule::timeFire = 12.5f;
    basicModule::rezVistrel = 7;
    basicModule::tekScore = 40;
    basicModule::kolPatron = 3;
    uprGilza1::sost_Object_New = 3;
    uprGilza9::sost_Object_New = 2;
    uprGilza15::sost_Object_New = 1;
    uprDirkaS::NomDir = 0;
    uprDirkaM::NomDir = 0;
    uprKlaksa::NomKl = 0;
}

}  // namespace

TEST(SeriesStart, APressResetsTheSeriesAndAsksForEverythingAStartNeeds) {
    MenuRun run;
    basicModule::selectPistol = 2;
    dirtySeries();
    run.behaviour<menyPlay>("menyPlay").OnPress();

    EXPECT_EQ(basicModule::timeFire, 0.0f);
    EXPECT_EQ(basicModule::rezVistrel, 0);
    EXPECT_EQ(basicModule::tekScore, 0);
    EXPECT_EQ(basicModule::faza_Game, 2);
    EXPECT_TRUE(basicModule::podPistol);
    EXPECT_EQ(uprDirkaS::NomDir, 16);
    EXPECT_EQ(uprDirkaM::NomDir, 16);
    EXPECT_EQ(uprKlaksa::NomKl, 16);
    // Pistol 2 loads 7 rounds, in place of the 3 left over.
    EXPECT_EQ(basicModule::kolPatron, 7);
    EXPECT_EQ(uprGilza1::sost_Object_New, 0);
    EXPECT_EQ(uprGilza9::sost_Object_New, 0);
    EXPECT_EQ(uprGilza15::sost_Object_New, 0);
    // A start changes no stored setting, so it must not request a save as the setting buttons do.
    EXPECT_FALSE(basicModule::saveDan);
    EXPECT_EQ(run.soundsFrom("menyPlay"), 1);
    EXPECT_EQ(run.rt().sounds.back().clip, "menuVzvod");
}

TEST(SeriesStart, ATapEntersTheSeriesAndHidesTheMenu) {
    MenuRun run;
    ASSERT_TRUE(run.shown("menyPlay"));
    run.tap("menyPlay");
    EXPECT_EQ(basicModule::faza_Game, 3);
    EXPECT_FALSE(run.shown("menyPlay"));
    EXPECT_FALSE(run.shown("menyPistol"));
    EXPECT_FALSE(run.shown("menyMishen1"));
    // The button is hidden now: a second press does nothing.
    basicModule::kolPatron = 2;
    run.behaviour<menyPlay>("menyPlay").OnPress();
    // A press that worked would have refilled the magazine to 15 for pistol 0 and added a second
    // click.
    EXPECT_EQ(basicModule::kolPatron, 2);
    EXPECT_EQ(run.soundsFrom("menyPlay"), 1);
}

TEST(SeriesStart, TheMagazineFollowsThePistolChosenAtThePress) {
    // Pistols 5 and -1 lie outside 0 to 4: the series still starts, but the magazine keeps the 3
    // rounds it had before the press.
    const std::pair<int, int> cases[] = {{0, 15}, {1, 8}, {2, 7}, {3, 8}, {4, 9}, {5, 3}, {-1, 3}};
    for (const auto& [pistol, loaded] : cases) {
        // A new run for each case, because a press leaves the pistol rising and the next press
        // would be ignored.
        MenuRun run;
        basicModule::selectPistol = pistol;
        basicModule::kolPatron = 3;
        run.behaviour<menyPlay>("menyPlay").OnPress();
        EXPECT_EQ(basicModule::kolPatron, loaded) << "pistol " << pistol;
        EXPECT_EQ(basicModule::faza_Game, 2) << "pistol " << pistol;
    }
}

TEST(SeriesStart, NothingWhileThePistolRisesOrLowersOrTheButtonIsHidden) {
    struct Case {
        const char* what;
        // The pistol is moving while these two differ: requested but not reached is rising,
        // reached but no longer requested is lowering.
        bool request, reached;
        bool hide;
    };
    for (Case c : {Case{"rising", true, false, false}, Case{"lowering", false, true, false},
                   Case{"hidden", false, false, true}}) {
        MenuRun run;
        if (c.hide) {
            menyPlay::sost_Object_New = false;
            // The button takes over the hide request in a frame step, so one must pass before the
            // press.
            run.frames(1);
        }
        // Set after that frame, since a further step could move the pistol on and end the state
        // under test.
        basicModule::podPistol = c.request;
        uprPistol::podPistolTek = c.reached;
        dirtySeries();
        const int phase = basicModule::faza_Game;
        run.behaviour<menyPlay>("menyPlay").OnPress();
        EXPECT_EQ(basicModule::faza_Game, phase) << c.what;
        EXPECT_EQ(basicModule::podPistol, c.request) << c.what;
        EXPECT_EQ(basicModule::kolPatron, 3) << c.what;
        EXPECT_EQ(basicModule::tekScore, 40) << c.what;
        EXPECT_EQ(uprGilza1::sost_Object_New, 3) << c.what;
        EXPECT_EQ(uprDirkaS::NomDir, 0) << c.what;
        EXPECT_EQ(run.soundsFrom("menyPlay"), 0) << c.what;
    }
}

TEST(SeriesStart, WithSoundOffTheSeriesStartsSilently) {
    MenuRun run;
    basicModule::soundOn = false;
    run.behaviour<menyPlay>("menyPlay").OnPress();
    // The sound setting silences the click and has no say in whether the series starts.
    EXPECT_EQ(basicModule::faza_Game, 2);
    EXPECT_EQ(run.soundsFrom("menyPlay"), 0);
}

TEST(SeriesStart, AnAbandonedSeriesIsReplacedByAFullMagazine) {
    MenuRun run;
    run.tap("menyPlay");
    run.settlePistol();
    basicModule::kolPatron = 4;  // shots taken, casings on the floor
    uprGilza14::sost_Object_New = 3;
    basicModule::fireExit = true;
    // The question must be up before its yes answer can be tapped, and this frame shows it.
    run.frames(1);
    run.tap("exitFireYes");  // back to the menu, the pistol lowering
    // Without this wait the pistol would still be lowering and the press below would be ignored.
    run.settlePistol();
    ASSERT_TRUE(run.shown("menyPlay"));
    // Leaving a series does not refill the magazine, so the 15 further down comes from the new
    // press.
    EXPECT_EQ(basicModule::kolPatron, 4);
    run.behaviour<menyPlay>("menyPlay").OnPress();
    EXPECT_EQ(basicModule::kolPatron, 15);
    EXPECT_EQ(uprGilza14::sost_Object_New, 0);
}

TEST(SeriesStart, ThePictureFollowsTheLanguage) {
    // The language name is compared with its case: "russian" is not "Russian" and gets the English
    // picture.
    const std::pair<const char*, const char*> cases[] = {{"English", "menyPlayEng"},
                                                         {"Russian", "menyPlayRus"},
                                                         {"Belarusian", "menyPlayRus"},
                                                         {"russian", "menyPlayEng"}};
    for (const auto& [language, picture] : cases) {
        testing_support::RunOptions o;
        o.language = language;
        MenuRun run(o);
        EXPECT_EQ(run.pictureOf("menyPlay"), picture) << language;
        EXPECT_EQ(run.object("menyPlay").picture->rect.width, 300.0f);
    }
}
