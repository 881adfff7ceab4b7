// The phase machine, driven through the shared flags as the menu, the pistol, the results panel and the
// advertising glue will drive them.
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "aiming/uprPistol.h"
#include "aiming/upravlenie.h"
#include "core/BuferCJ.h"
#include "core/basicModule.h"
#include "core_run.h"
#include "menu/menu_group.h"
#include "results/rezultat.h"
#include "results/score.h"

using core_test::coreRun;

namespace {

bool allMenuRequests(bool value) {
    for (bool* r : menu::menuGroupShowRequests())
        if (*r != value) return false;
    return true;
}

// What the advertising glue does every frame: pass on the requests and report the loaded states.
struct GlueStandIn {
    bool bannerLoaded = false;
    bool interstitialLoaded = false;
    int bannerShows = 0, bannerHides = 0, interstitials = 0;
    void serve() {
        if (BuferCJ::BannerOn) ++bannerShows;
        if (BuferCJ::BannerOff) ++bannerHides;
        if (BuferCJ::FullBannerOn) ++interstitials;
        BuferCJ::BannerOn = BuferCJ::BannerOff = BuferCJ::FullBannerOn = false;
        BuferCJ::BannerZagr = bannerLoaded;
        BuferCJ::FullBannerZagr = interstitialLoaded;
    }
};

// One frame of the run followed by the glue's service.
void frame(testing_support::GameRun& run, GlueStandIn& glue) {
    run.frames(1);
    glue.serve();
}

// The start button's and the closing tap's phase changes, nothing more.
void startSeries(testing_support::GameRun& run, GlueStandIn& glue) {
    basicModule::faza_Game = 2;
    frame(run, glue);
}
void backToMenu(testing_support::GameRun& run, GlueStandIn& glue) {
    basicModule::faza_Game = 0;
    frame(run, glue);
}

}  // namespace

TEST(PhaseMachine, FirstFrameEntersTheMenuAndRunsTheMenuPhase) {
    auto run = coreRun();
    EXPECT_EQ(basicModule::ciklFullBaner, 0);
    score::sost_Object_New = true;
    rezultat::sost_Object_New = true;
    BuferCJ::FullBannerVisible = true;
    upravlenie::tekUgolX = 10.0f;
    run->input().setBackHeld(true);
    run->frames(1);
    EXPECT_TRUE(allMenuRequests(true));
    EXPECT_FALSE(score::sost_Object_New);
    EXPECT_FALSE(rezultat::sost_Object_New);
    EXPECT_EQ(basicModule::faza_Game, 1);
    EXPECT_FALSE(BuferCJ::FullBannerVisible);
    EXPECT_EQ(basicModule::ciklFullBaner, 1);
    EXPECT_EQ(upravlenie::tekUgolX, 9.5f);
    EXPECT_TRUE(basicModule::gameExit);
}

TEST(PhaseMachine, SeriesStartHidesTheMenuAndShowsTheScoreLine) {
    auto run = coreRun();
    run->frames(1);
    rezultat::sost_Object_New = true;
    basicModule::flagBannerOn = basicModule::flagFullBannerOn = true;
    BuferCJ::FullBannerVisible = true;
    basicModule::faza_Game = 2;
    run->frames(1);
    EXPECT_TRUE(allMenuRequests(false));
    EXPECT_TRUE(score::sost_Object_New);
    EXPECT_TRUE(rezultat::sost_Object_New);  // left alone
    EXPECT_EQ(basicModule::faza_Game, 3);
    EXPECT_TRUE(BuferCJ::BannerOff);
    EXPECT_FALSE(basicModule::flagBannerOn);
    EXPECT_FALSE(basicModule::flagFullBannerOn);
    EXPECT_FALSE(BuferCJ::FullBannerVisible);
}

TEST(PhaseMachine, AimAnglesEaseToZeroBehindTheMenuKeepingTheirSign) {
    auto run = coreRun();
    run->frames(1);
    upravlenie::tekUgolX = 10.0f;
    upravlenie::tekUgolY = -10.0f;
    run->frames(1);
    EXPECT_EQ(upravlenie::tekUgolX, 9.5f);
    EXPECT_EQ(upravlenie::tekUgolY, -9.5f);
    float lastX = upravlenie::tekUgolX, lastY = upravlenie::tekUgolY;
    for (int i = 0; i < 200; ++i) {
        run->frames(1);
        EXPECT_GT(upravlenie::tekUgolX, 0.0f);
        EXPECT_LT(upravlenie::tekUgolX, lastX);
        EXPECT_LT(upravlenie::tekUgolY, 0.0f);
        EXPECT_GT(upravlenie::tekUgolY, lastY);
        lastX = upravlenie::tekUgolX;
        lastY = upravlenie::tekUgolY;
    }
    EXPECT_LT(lastX, 0.001f);
    upravlenie::tekUgolX = 0.0f;
    run->frames(1);
    EXPECT_EQ(upravlenie::tekUgolX, 0.0f);

    // Not during a series: the aiming input owns the angles then.
    basicModule::faza_Game = 2;
    upravlenie::tekUgolX = 10.0f;
    run->frames(3);
    EXPECT_EQ(upravlenie::tekUgolX, 10.0f);
}

TEST(PhaseMachine, InterstitialOnTheThirdAndEveryOtherMenuVisitOnlyWhenLoaded) {
    struct Case {
        std::set<int> loadedIn;
        std::vector<int> shownIn;
    };
    const std::set<int> every{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Case cases[] = {
        {every, {3, 5, 7, 9}},
        {{}, {}},
        {{1, 2, 4, 5, 6, 7, 8, 9}, {5, 7, 9}},  // the 3rd visit never sees it loaded
        {{2, 4, 6, 8}, {}},                     // loaded only on the wrong visits
    };
    for (const Case& c : cases) {
        auto run = coreRun();
        GlueStandIn glue;
        std::vector<int> shownIn;
        for (int visit = 1; visit <= 9; ++visit) {
            if (visit > 1) backToMenu(*run, glue);
            for (int f = 0; f < 10; ++f) {
                glue.interstitialLoaded = c.loadedIn.count(visit) && f >= 4;  // loads a while into the visit
                int before = glue.interstitials;
                frame(*run, glue);
                if (glue.interstitials > before) {
                    // The glue reports it loaded after frame 4; the core asks in its next frame step.
                    EXPECT_EQ(f, 5) << visit;
                    shownIn.push_back(visit);
                }
            }
            glue.interstitialLoaded = false;
            startSeries(*run, glue);
        }
        EXPECT_EQ(shownIn, c.shownIn);
    }
}

TEST(PhaseMachine, BannerStaysHiddenWhileAnInterstitialIsBelievedVisible) {
    auto run = coreRun();
    GlueStandIn glue;
    glue.bannerLoaded = true;
    frame(*run, glue);  // the glue reports the banner loaded only after its first service
    frame(*run, glue);
    EXPECT_EQ(glue.bannerShows, 1);
    for (int i = 0; i < 5; ++i) frame(*run, glue);
    EXPECT_EQ(glue.bannerShows, 1);  // once believed shown, not asked again

    // Third visit: the banner shows, then the interstitial loads; the banner goes in the frame it comes.
    for (int visit = 2; visit <= 3; ++visit) {
        startSeries(*run, glue);
        backToMenu(*run, glue);
    }
    EXPECT_EQ(glue.bannerShows, 3);  // once in each visit
    const int hides = glue.bannerHides;
    glue.interstitialLoaded = true;
    frame(*run, glue);  // reports it loaded
    frame(*run, glue);
    EXPECT_EQ(glue.interstitials, 1);
    EXPECT_EQ(glue.bannerHides, hides + 1);
    EXPECT_TRUE(BuferCJ::FullBannerVisible);
    for (int i = 0; i < 20; ++i) frame(*run, glue);
    EXPECT_EQ(glue.bannerShows, 3);
    EXPECT_EQ(glue.bannerHides, hides + 1);

    // The closed event arrives on the advertiser's thread; the next menu frame shows the banner again.
    std::thread([] { BuferCJ::FullBannerVisible = false; }).join();
    frame(*run, glue);
    EXPECT_EQ(glue.bannerShows, 4);
    EXPECT_EQ(glue.interstitials, 1);
}

TEST(PhaseMachine, NothingIsRequestedForAdsThatNeverLoad) {
    auto run = coreRun();
    GlueStandIn glue;
    for (int visit = 1; visit <= 5; ++visit) {
        if (visit > 1) backToMenu(*run, glue);
        for (int i = 0; i < 5; ++i) frame(*run, glue);
        startSeries(*run, glue);
    }
    EXPECT_EQ(glue.bannerShows, 0);
    EXPECT_EQ(glue.interstitials, 0);
    EXPECT_EQ(glue.bannerHides, 5);  // only the series starts ask, as they always do
}

TEST(PhaseMachine, AnInterstitialThatNeverClosesHidesTheBannerUntilTheSeries) {
    auto run = coreRun();
    GlueStandIn glue;
    glue.bannerLoaded = glue.interstitialLoaded = true;
    for (int visit = 1; visit < 3; ++visit) {
        frame(*run, glue);
        startSeries(*run, glue);
        backToMenu(*run, glue);
    }
    ASSERT_EQ(glue.interstitials, 1);
    int shows = glue.bannerShows;
    for (int i = 0; i < 30; ++i) frame(*run, glue);
    EXPECT_TRUE(BuferCJ::FullBannerVisible);
    EXPECT_EQ(glue.bannerShows, shows);
    startSeries(*run, glue);
    EXPECT_FALSE(BuferCJ::FullBannerVisible);
    backToMenu(*run, glue);
    EXPECT_EQ(glue.bannerShows, shows + 1);
}

TEST(PhaseMachine, ManyMenuVisitsKeepTheScheduleAndTheBannerRule) {
    auto run = coreRun();
    GlueStandIn glue;
    glue.bannerLoaded = glue.interstitialLoaded = true;
    std::vector<int> shownIn, expected;
    for (int visit = 1; visit <= 40; ++visit) {
        if (visit >= 3 && visit % 2 == 1) expected.push_back(visit);
        const int before = glue.interstitials;
        if (visit > 1) backToMenu(*run, glue);  // loaded already, so asked in the entry frame
        for (int f = 0; f < 8; ++f) {
            frame(*run, glue);
            if (f == 4) BuferCJ::FullBannerVisible = false;  // the interstitial is closed a little later
            EXPECT_FALSE(BuferCJ::FullBannerVisible && basicModule::flagBannerOn) << visit;
            EXPECT_LE(basicModule::ciklFullBaner, 3);
        }
        if (glue.interstitials > before) shownIn.push_back(visit);
        startSeries(*run, glue);
        EXPECT_FALSE(basicModule::flagBannerOn);
    }
    EXPECT_EQ(shownIn, expected);
}

TEST(PhaseMachine, BackKeyInTheMenuReopensTheQuitConfirmationWhileHeld) {
    auto run = coreRun();
    run->frames(2);
    EXPECT_FALSE(basicModule::gameExit);
    run->input().setBackHeld(true);
    run->frames(1);
    EXPECT_TRUE(basicModule::gameExit);
    basicModule::gameExit = false;  // the no answer
    run->frames(1);
    EXPECT_TRUE(basicModule::gameExit);
    run->input().setBackHeld(false);
    basicModule::gameExit = false;
    run->frames(3);
    EXPECT_FALSE(basicModule::gameExit);
}

TEST(PhaseMachine, BackKeyInASeriesOnlyWithThePistolAtRestAndCartridgesLeft) {
    struct Case {
        const char* what;
        bool podPistolTek, podPistol;
        int fazaVistrel, fazaOtdacha, kolPatron;
        bool opens;
    };
    const Case cases[] = {
        {"at rest", true, true, 0, 0, 8, true},        {"last cartridge", true, true, 0, 0, 1, true},
        {"still rising", false, true, 0, 0, 8, false}, {"firing", true, true, 3, 0, 7, false},
        {"recoiling", true, true, 0, 1, 7, false},     {"magazine empty", true, true, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        auto run = coreRun();
        run->frames(1);
        basicModule::faza_Game = 2;
        run->frames(1);
        uprPistol::podPistolTek = c.podPistolTek;
        basicModule::podPistol = c.podPistol;
        uprPistol::fazaVistrel = c.fazaVistrel;
        uprPistol::fazaOtdacha = c.fazaOtdacha;
        basicModule::kolPatron = c.kolPatron;
        run->input().setBackHeld(true);
        run->frames(1);
        EXPECT_EQ(basicModule::fireExit, c.opens) << c.what;
        EXPECT_FALSE(basicModule::gameExit) << c.what;
    }
}

TEST(PhaseMachine, BackKeyHeldUntilThePistolArrivesOpensTheConfirmationThen) {
    auto run = coreRun();
    run->frames(1);
    basicModule::faza_Game = 2;
    basicModule::podPistol = true;
    basicModule::kolPatron = 15;
    run->input().setBackHeld(true);
    run->frames(5);
    EXPECT_FALSE(basicModule::fireExit);
    uprPistol::podPistolTek = true;  // the pistol arrives
    run->frames(1);
    EXPECT_TRUE(basicModule::fireExit);
}

TEST(PhaseMachine, BackKeyHeldAcrossTheYesAnswerOpensTheQuitConfirmation) {
    auto run = coreRun();
    run->frames(1);
    basicModule::faza_Game = 2;
    basicModule::podPistol = uprPistol::podPistolTek = true;
    basicModule::kolPatron = 6;
    run->frames(1);
    run->input().setBackHeld(true);
    run->frames(1);
    ASSERT_TRUE(basicModule::fireExit);
    // The yes answer of the end-of-series confirmation, with the key still down.
    basicModule::fireExit = false;
    basicModule::faza_Game = 0;
    basicModule::podPistol = false;
    run->frames(1);
    EXPECT_EQ(basicModule::faza_Game, 1);
    EXPECT_TRUE(allMenuRequests(true));
    EXPECT_TRUE(basicModule::gameExit);
    EXPECT_FALSE(basicModule::fireExit);
    EXPECT_EQ(basicModule::kolPatron, 6);  // the abandoned series keeps its state
}

TEST(PhaseMachine, SeriesTimeRunsOnlyWhileAimingWithCartridgesAndNoConfirmation) {
    auto run = coreRun();
    run->frames(1);
    basicModule::faza_Game = 2;
    basicModule::kolPatron = 2;
    run->frames(4, 0.25f);
    EXPECT_EQ(basicModule::timeFire, 0.0f);  // the aiming controls are not requested yet
    upravlenie::sost_Object_New = true;
    run->frames(2, 0.25f);
    EXPECT_EQ(basicModule::timeFire, 0.5f);
    basicModule::fireExit = true;
    run->frames(3, 0.25f);
    EXPECT_EQ(basicModule::timeFire, 0.5f);
    basicModule::fireExit = false;  // the no answer: the time runs on from where it stood
    run->frames(1, 0.25f);
    EXPECT_EQ(basicModule::timeFire, 0.75f);
    EXPECT_FALSE(basicModule::pauzaRezult);

    basicModule::kolPatron = 0;  // the last cartridge is taken
    run->frames(1, 0.25f);
    EXPECT_EQ(basicModule::timeFire, 0.75f);
    EXPECT_TRUE(basicModule::pauzaRezult);
    basicModule::pauzaRezult = false;
    run->frames(1, 0.25f);
    EXPECT_TRUE(basicModule::pauzaRezult);  // raised again every series frame while empty

    // The closing tap of the results panel.
    basicModule::faza_Game = 0;
    basicModule::pauzaRezult = false;
    run->frames(2);
    EXPECT_FALSE(basicModule::pauzaRezult);
    EXPECT_EQ(basicModule::faza_Game, 1);
}
