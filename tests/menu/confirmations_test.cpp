// The quit and end-of-series confirmations over the dimming mask.
#include <gtest/gtest.h>

#include "core/BuferCJ.h"
#include "core/basicModule.h"
#include "menu/exitFireNo.h"
#include "menu/exitFireYes.h"
#include "menu/exitGame.h"
#include "menu/exitGameNo.h"
#include "menu/exitGameYes.h"
#include "menu/maskaZatenen.h"
#include "menu_run.h"

using menu_test::MenuRun;

namespace {

// Both lists run question, No, Yes, and hold exactly three names: expectShown takes its array by a
// reference to three elements, so a list of another length would not compile.
const char* kQuit[] = {"exitGame", "exitGameNo", "exitGameYes"};
const char* kFinish[] = {"exitFire", "exitFireNo", "exitFireYes"};

// EXPECT and not ASSERT, so one call reports all three elements, each failure naming its own.
void expectShown(MenuRun& run, const char* const (&names)[3], bool shown) {
    for (const char* n : names) EXPECT_EQ(run.shown(n), shown) << n;
}

// In a series, with the pistol up and cartridges left, the back key held for a frame.
void openFinish(MenuRun& run) {
    run.tap("menyPlay");
    // Steps frames until the held pistol has reached what was asked of it, so the key finds a
    // series under way and not a pistol still rising.
    run.settlePistol();
    run.input().setBackHeld(true);
    // Two frames leave one for the flag to be raised and one for the answers to show; an answer
    // not yet shown ignores its press.
    run.frames(2);
    // The key must come up here: while it is held, the series opens the question again on the next
    // frame, and a test that answers No would find fireExit true once more.
    run.input().setBackHeld(false);
}

}  // namespace

TEST(Confirmations, TheBackKeyInTheMenuOpensTheQuitConfirmationOverTheMask) {
    MenuRun run;
    expectShown(run, kQuit, false);
    EXPECT_FALSE(run.shown("maskaZatenen"));
    run.input().setBackHeld(true);
    run.frames(2);
    EXPECT_TRUE(basicModule::gameExit);
    expectShown(run, kQuit, true);
    // One key serves both questions, and the phase decides which flag it raises; in the menu the
    // finish question has to stay down.
    expectShown(run, kFinish, false);
    EXPECT_TRUE(run.shown("maskaZatenen"));
    EXPECT_EQ(run.object("exitGame").text->text, "QUIT THE GAME ?");
    EXPECT_EQ(run.object("exitGameNo").text->text, "NO");
    EXPECT_EQ(run.object("exitGameYes").text->text, "YES");
}

TEST(Confirmations, QuitNoClosesItAndClicks) {
    MenuRun run;
    // Sets the flag by hand in place of the key, so no held key can reopen the question after the
    // answer. The frame that follows lets the answers show.
    basicModule::gameExit = true;
    run.frames(1);
    run.tap("exitGameNo");
    EXPECT_FALSE(basicModule::gameExit);
    EXPECT_EQ(run.soundsFrom("exitGameNo"), 1);
    expectShown(run, kQuit, false);
    EXPECT_FALSE(run.shown("maskaZatenen"));
    EXPECT_FALSE(run.rt().quitRequested);
}

TEST(Confirmations, QuitYesDropsTheBannerClicksAndEndsTheGameWithTheQuestionStillUp) {
    MenuRun run;
    basicModule::gameExit = true;
    run.frames(1);
    // The number of the next frame, the first one the tap can run. Ad calls are counted from
    // there, which keeps the banner's start-up calls out of the sums.
    const long press = run.rt().frameCount() + 1;
    run.tap("exitGameYes");
    EXPECT_TRUE(run.rt().quitRequested);
    EXPECT_EQ(testing_support::adCalls(run.rt(), engine::AdOperation::Destroy, engine::AdKind::Banner, press), 1);
    // Destroy has to come exactly once, while Hide may be repeated.
    EXPECT_GE(testing_support::adCalls(run.rt(), engine::AdOperation::Hide, engine::AdKind::Banner, press), 1);
    EXPECT_EQ(run.soundsFrom("exitGameYes"), 1);
    // Yes leaves the flag up, unlike No, so the question is still drawn in the frame after the
    // quit request.
    EXPECT_TRUE(basicModule::gameExit);
    run.frames(1);
    expectShown(run, kQuit, true);
}

TEST(Confirmations, ThePressesOfQuestionsHiddenAnswersAndNotYetShownAnswersAreIgnored) {
    MenuRun run;
    // Hidden: nothing open.
    run.behaviour<exitGameYes>("exitGameYes").OnPress();
    // OnPress is called directly, which goes round the hit test of a tap: the handler itself has
    // to refuse while its element is hidden.
    run.behaviour<exitGameNo>("exitGameNo").OnPress();
    run.behaviour<exitFireYes>("exitFireYes").OnPress();
    EXPECT_FALSE(run.rt().quitRequested);
    EXPECT_EQ(basicModule::faza_Game, 1);
    // The flag is up but the answers have not shown themselves yet.
    basicModule::gameExit = true;
    // No frame has run since the flag went up, so the answers are still disabled. The handlers go
    // by what is shown, not by gameExit.
    run.behaviour<exitGameNo>("exitGameNo").OnPress();
    run.behaviour<exitGameYes>("exitGameYes").OnPress();
    EXPECT_TRUE(basicModule::gameExit);
    EXPECT_FALSE(run.rt().quitRequested);
    // A press on the shown question does nothing.
    run.frames(1);
    run.tap("exitGame");
    EXPECT_TRUE(basicModule::gameExit);
    EXPECT_FALSE(run.rt().quitRequested);
    // The sound list covers the whole run, so this also proves that the five ignored presses above
    // made no click.
    EXPECT_TRUE(run.rt().sounds.empty());
}

TEST(Confirmations, TheMaskKeepsPressesFromTheMenuBeneath) {
    MenuRun run;
    basicModule::gameExit = true;
    run.frames(1);
    run.tap("menyPlay");
    run.tap("menyDistance");
    // Phase 1 is the menu and 15 the distance it started with; a press that got through the mask
    // to either button would have changed one of them.
    EXPECT_EQ(basicModule::faza_Game, 1);
    EXPECT_EQ(basicModule::fireDistance, 15);
}

TEST(Confirmations, TheBackKeyInASeriesOpensTheFinishConfirmationAndNoResumesIt) {
    MenuRun run;
    openFinish(run);
    ASSERT_TRUE(basicModule::fireExit);
    expectShown(run, kFinish, true);
    expectShown(run, kQuit, false);
    EXPECT_TRUE(run.shown("maskaZatenen"));
    EXPECT_EQ(run.object("exitFire").text->text, "TO FINISH SHOOTING ?");
    // Read while the question is up, so the comparison below covers just the answer and the frames
    // its tap runs.
    const int cartridges = basicModule::kolPatron;
    run.tap("exitFireNo");
    EXPECT_FALSE(basicModule::fireExit);
    // Phase 3 is the series: No goes back into it with the pistol still requested up, not through
    // a new start.
    EXPECT_EQ(basicModule::faza_Game, 3);
    EXPECT_TRUE(basicModule::podPistol);
    EXPECT_EQ(basicModule::kolPatron, cartridges);
    EXPECT_EQ(run.soundsFrom("exitFireNo"), 1);
    expectShown(run, kFinish, false);
    EXPECT_FALSE(run.shown("maskaZatenen"));
}

TEST(Confirmations, FinishYesLeavesTheSeriesUnratedAndReturnsToTheMenu) {
    MenuRun run;
    openFinish(run);
    ASSERT_TRUE(basicModule::fireExit);
    // Values set by hand so that the end of the test can recognise them: 12 points and 5
    // cartridges must come through unchanged, which shows that leaving neither rates nor resets
    // the series.
    basicModule::tekScore = 12;
    basicModule::kolPatron = 5;
    // Called directly because it runs no frame: phase 0 lasts only until the next step takes it to
    // 1, and a tap could step past it.
    run.behaviour<exitFireYes>("exitFireYes").OnPress();
    EXPECT_EQ(basicModule::faza_Game, 0);
    EXPECT_FALSE(basicModule::podPistol);
    EXPECT_FALSE(basicModule::fireExit);
    EXPECT_EQ(run.soundsFrom("exitFireYes"), 1);
    run.frames(2);
    EXPECT_EQ(basicModule::faza_Game, 1);
    EXPECT_TRUE(run.shown("menyPlay"));
    EXPECT_FALSE(basicModule::pauzaRezult);
    EXPECT_EQ(basicModule::tekScore, 12);
    EXPECT_EQ(basicModule::kolPatron, 5);
}

TEST(Confirmations, WithSoundOffTheAnswersActSilently) {
    MenuRun run;
    basicModule::soundOn = false;
    basicModule::gameExit = true;
    run.frames(1);
    run.tap("exitGameNo");
    EXPECT_FALSE(basicModule::gameExit);
    // The No above cleared the flag, so the question has to be raised again, with a frame to show
    // it, before Yes can act.
    basicModule::gameExit = true;
    run.frames(1);
    run.tap("exitGameYes");
    EXPECT_TRUE(run.rt().quitRequested);
    EXPECT_TRUE(run.rt().sounds.empty());
}

TEST(Confirmations, TheQuestionsAloneDriveTheMask) {
    MenuRun run;
    basicModule::gameExit = true;
    basicModule::fireExit = true;
    run.frames(2);
    EXPECT_TRUE(run.shown("maskaZatenen"));
    basicModule::gameExit = false;
    run.frames(2);
    // The end-of-series question is still up, but the quit question's change hid the mask.
    EXPECT_TRUE(run.shown("exitFire"));
    EXPECT_FALSE(run.shown("maskaZatenen"));
}

TEST(Confirmations, RussianTextsForTheThreeRussianLanguages) {
    for (const char* language : {"Russian", "Ukrainian", "Belarusian"}) {
        testing_support::RunOptions o;
        o.language = language;
        // The language comes in through the run's options, so each one needs a fresh run.
        MenuRun run(o);
        basicModule::gameExit = true;
        basicModule::fireExit = true;
        run.frames(1);
        EXPECT_EQ(run.object("exitGame").text->text, "ВЫЙТИ ИЗ ИГРЫ ?") << language;
        EXPECT_EQ(run.object("exitFire").text->text, "ЗАВЕРШИТЬ СТРЕЛЬБУ ?") << language;
        for (const char* n : {"exitGameNo", "exitFireNo"}) EXPECT_EQ(run.object(n).text->text, "НЕТ") << language;
        for (const char* n : {"exitGameYes", "exitFireYes"}) EXPECT_EQ(run.object(n).text->text, "ДА") << language;
    }
}

TEST(Confirmations, FontSizeFollowsTheScreenWidth) {
    // The size is a twentieth of the width as a whole number: 800 / 20 = 40, while 1024 / 20 =
    // 51.2 gives 51.
    const std::pair<int, int> cases[] = {{800, 40}, {1024, 51}, {1280, 64}, {1920, 96}};
    for (const auto& [width, size] : cases) {
        testing_support::RunOptions o;
        o.width = width;
        // Keeps the 5:3 shape of the 800 x 480 reference in whole pixels: 1024 * 3 / 5 is cut from
        // 614.4 to 614. The mask is compared with this same cut height.
        o.height = width * 3 / 5;
        MenuRun run(o);
        for (const char* n : {"exitGame", "exitGameNo", "exitGameYes", "exitFire", "exitFireNo", "exitFireYes"})
            EXPECT_EQ(run.object(n).text->fontSize, size) << n << " at " << width;
        const engine::Rect mask = run.object("maskaZatenen").picture->rect;
        EXPECT_FLOAT_EQ(mask.width, static_cast<float>(width));
        EXPECT_FLOAT_EQ(mask.height, static_cast<float>(o.height));
    }
}

TEST(Confirmations, AHeldBackKeyReopensWhatAnAnswerCloses) {
    MenuRun run;
    run.tap("menyPlay");
    run.settlePistol();
    run.input().setBackHeld(true);
    run.frames(2);
    // Stops the test if the answer is not up, since its press would then be ignored and the checks
    // below would mean nothing.
    ASSERT_TRUE(run.shown("exitFireNo"));
    // No frame runs inside a direct call, so the closed state can be seen before the held key
    // undoes it.
    run.behaviour<exitFireNo>("exitFireNo").OnPress();
    EXPECT_FALSE(basicModule::fireExit);
    run.frames(1);
    EXPECT_TRUE(basicModule::fireExit);  // the next series-phase frame opens it again
    // The flag has only just come back; this frame shows the answers again, so that Yes is not
    // ignored.
    run.frames(1);
    run.behaviour<exitFireYes>("exitFireYes").OnPress();
    run.frames(1);
    // Back in the menu with the key still down: the quit confirmation opens in the same frame step.
    EXPECT_EQ(basicModule::faza_Game, 1);
    EXPECT_TRUE(basicModule::gameExit);
    run.frames(1);
    // The flag went up in the previous step; one more frame brings the elements into line with it.
    expectShown(run, kQuit, true);
    expectShown(run, kFinish, false);
}
