// The advertising glue against the local advertising service: its start, the service of the core's ad
// requests in their fixed order, the loaded states it reports back and the interstitial-closed event.
#include "ads/Reklama.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "core/BuferCJ.h"
#include "core/basicModule.h"
#include "scene/parts.h"
#include "support/game_run.h"

using engine::AdKind::Banner;
using engine::AdKind::BannerBottom;
using engine::AdKind::Interstitial;
using engine::AdKind::InterstitialAndBanner;
using Op = engine::AdOperation;
using Calls = std::vector<std::pair<Op, int>>;
using testing_support::GameRun;

namespace {

// The glue alone, so that only the test raises the requests.
std::unique_ptr<GameRun> glueRun() {
    testing_support::RunOptions o;
    o.buildScene = false;
    auto run = std::make_unique<GameRun>(o);
    scene::buildAds(run->rt());
    run->rt().start();
    return run;
}

Calls callsIn(engine::Runtime& rt, long frame) {
    Calls out;
    for (const engine::AdCall& c : rt.ads().calls())
        if (c.frame == frame) out.emplace_back(c.operation, c.value);
    return out;
}

void raise(bool del, bool on, bool off, bool full) {
    BuferCJ::BannerDel = del;
    BuferCJ::BannerOn = on;
    BuferCJ::BannerOff = off;
    BuferCJ::FullBannerOn = full;
}

bool anyRequest() { return BuferCJ::BannerDel || BuferCJ::BannerOn || BuferCJ::BannerOff || BuferCJ::FullBannerOn; }

}  // namespace

TEST(Reklama, StartsTheServiceOnceWithThreeCallsInOrder) {
    auto run = glueRun();
    engine::LocalAdService& ads = run->rt().ads();
    EXPECT_EQ(callsIn(run->rt(), 0),
              (Calls{{Op::SetInterstitialListener, 1}, {Op::SetChildDirectedTreatment, 1}, {Op::Start, 7}}));
    EXPECT_TRUE(ads.started());  // so the key was 48 hexadecimal digits
    EXPECT_TRUE(ads.childDirected());
    EXPECT_TRUE(run->object("Reklama").keptAcrossSceneLoads());

    run->frames(5);
    int starts = 0;
    for (const engine::AdCall& c : ads.calls())
        if (c.operation == Op::SetInterstitialListener || c.operation == Op::SetChildDirectedTreatment ||
            c.operation == Op::Start)
            ++starts;
    EXPECT_EQ(starts, 3);
}

TEST(Reklama, ServesEachFrameInItsFixedOrder) {
    struct Case {
        bool del, on, off, full;
        Calls expect;
    };
    const std::pair<Op, int> bannerLoaded{Op::IsLoaded, Banner}, interstitialLoaded{Op::IsLoaded, Interstitial};
    for (const Case& c : {
             Case{false, false, false, false, {bannerLoaded, interstitialLoaded}},
             Case{true, false, false, false, {{Op::Destroy, Banner}, bannerLoaded, interstitialLoaded}},
             Case{false, true, false, false, {{Op::Show, BannerBottom}, bannerLoaded, interstitialLoaded}},
             Case{false, false, true, false, {{Op::Hide, Banner}, bannerLoaded, interstitialLoaded}},
             Case{false, false, false, true, {bannerLoaded, {Op::Show, Interstitial}, interstitialLoaded}},
             Case{true,
                  true,
                  true,
                  true,
                  {{Op::Destroy, Banner},
                   {Op::Show, BannerBottom},
                   {Op::Hide, Banner},
                   bannerLoaded,
                   {Op::Show, Interstitial},
                   interstitialLoaded}},
         }) {
        auto run = glueRun();
        raise(c.del, c.on, c.off, c.full);  // raised before the glue's first frame step, so it waits for it
        run->frames(1);
        EXPECT_EQ(callsIn(run->rt(), 1), c.expect) << c.del << c.on << c.off << c.full;
        EXPECT_FALSE(anyRequest());
    }
}

TEST(Reklama, EveryRequestIsClearedWhateverTheServiceDidWithIt) {
    auto run = glueRun();
    // The banner destroyed and the interstitial on screen: every later show is refused.
    raise(true, false, false, true);
    run->frames(1);
    for (int i = 0; i < 3; ++i) {
        raise(true, true, true, true);
        run->frames(1);
        EXPECT_FALSE(anyRequest());
        EXPECT_FALSE(run->rt().ads().bannerShown());
    }
}

TEST(Reklama, LoadedStatesAreRewrittenEveryFrameAfterTheirRequests) {
    auto run = glueRun();
    engine::LocalAdService& ads = run->rt().ads();
    run->frames(1);
    EXPECT_TRUE(BuferCJ::BannerZagr);
    EXPECT_TRUE(BuferCJ::FullBannerZagr);

    // The interstitial is read after its show in the same frame: on screen, it is not loaded.
    BuferCJ::FullBannerOn = true;
    run->frames(1);
    EXPECT_FALSE(BuferCJ::FullBannerZagr);
    EXPECT_TRUE(BuferCJ::BannerZagr);
    BuferCJ::FullBannerZagr = true;
    run->frames(1);
    EXPECT_FALSE(BuferCJ::FullBannerZagr);  // false again: nothing loaded
    ads.sendEvent(engine::InterstitialEvent::Closed);
    run->frames(1);
    EXPECT_TRUE(BuferCJ::FullBannerZagr);

    // The banner is read after its destroy in the same frame, and stays gone.
    BuferCJ::BannerDel = true;
    run->frames(1);
    EXPECT_FALSE(BuferCJ::BannerZagr);
    BuferCJ::BannerZagr = true;
    run->frames(1);
    EXPECT_FALSE(BuferCJ::BannerZagr);
}

TEST(Reklama, ABannerShownAndHiddenInOneFrameEndsHidden) {
    auto run = glueRun();
    engine::LocalAdService& ads = run->rt().ads();
    BuferCJ::BannerOn = true;
    run->frames(1);
    EXPECT_TRUE(ads.bannerShown());
    BuferCJ::BannerOn = BuferCJ::BannerOff = true;
    run->frames(1);
    EXPECT_FALSE(ads.bannerShown());
    BuferCJ::BannerOn = true;
    run->frames(1);
    EXPECT_TRUE(ads.bannerShown());
}

TEST(Reklama, DestroyAndHideTogetherDestroyFirstThenHide) {
    auto run = glueRun();
    BuferCJ::BannerOn = true;
    run->frames(1);
    BuferCJ::BannerDel = BuferCJ::BannerOff = true;  // the quit confirmation's yes answer
    run->frames(1);
    EXPECT_EQ(callsIn(run->rt(), 2),
              (Calls{{Op::Destroy, Banner}, {Op::Hide, Banner}, {Op::IsLoaded, Banner}, {Op::IsLoaded, Interstitial}}));
    EXPECT_FALSE(run->rt().ads().bannerShown());
    EXPECT_FALSE(BuferCJ::BannerZagr);
}

TEST(Reklama, OnlyTheClosedEventClearsTheInterstitialFlag) {
    using E = engine::InterstitialEvent;
    auto run = glueRun();
    run->frames(1);
    BuferCJ::FullBannerVisible = true;
    for (E e : {E::Loaded, E::FailedToLoad, E::ShowFailed, E::Shown, E::Clicked, E::Expired}) {
        run->rt().ads().sendEvent(e);
        EXPECT_TRUE(BuferCJ::FullBannerVisible) << static_cast<int>(e);
    }
    run->rt().ads().sendEvent(E::Closed);
    EXPECT_FALSE(BuferCJ::FullBannerVisible);
}

TEST(Reklama, TheClosedEventClearsTheFlagInEveryPhase) {
    // The phase the whole game is in when the service's thread reports the interstitial closed; 0 and 2
    // are left unserved, as they stand between a button's press and the phase machine's next step.
    for (int phase = 0; phase <= 3; ++phase) {
        GameRun run;
        run.frames(1);
        basicModule::faza_Game = phase == 3 ? 2 : phase;
        if (phase == 3) run.frames(1);
        ASSERT_EQ(basicModule::faza_Game, phase);
        BuferCJ::FullBannerVisible = true;
        run.rt().ads().sendEvent(engine::InterstitialEvent::Closed);
        EXPECT_FALSE(BuferCJ::FullBannerVisible) << phase;
    }
}

TEST(Reklama, AClosedReportFromAnotherThreadMeetsTheFrameLoop) {
    GameRun run;
    auto& glue = *run.object("Reklama").behaviour<Reklama>();
    std::thread reporter([&] {
        for (int i = 0; i < 500; ++i) glue.onInterstitialClosed();
    });
    for (int i = 0; i < 50; ++i) {
        BuferCJ::FullBannerVisible = true;
        run.frames(1);
    }
    reporter.join();
    glue.onInterstitialClosed();
    EXPECT_FALSE(BuferCJ::FullBannerVisible);
}

TEST(Reklama, AnInterstitialWithACloseDelayClosesByItself) {
    auto run = glueRun();
    run->rt().ads().setCloseDelay(std::chrono::milliseconds(0));
    BuferCJ::FullBannerVisible = true;  // as the phase machine sets it with its request
    BuferCJ::FullBannerOn = true;
    run->frames(1);
    run->rt().ads().waitForEvents();
    EXPECT_FALSE(BuferCJ::FullBannerVisible);
    EXPECT_FALSE(run->rt().ads().interstitialShown());
    run->frames(1);
    EXPECT_TRUE(BuferCJ::FullBannerZagr);
}

TEST(Reklama, WholeGameBannerInTheMenuInterstitialOnTheThirdEntry) {
    GameRun run;
    engine::LocalAdService& ads = run.rt().ads();
    run.frames(1);  // the glue reports the banner loaded after the phase machine has looked
    EXPECT_FALSE(ads.bannerShown());
    run.frames(1);
    EXPECT_TRUE(ads.bannerShown());

    auto enterMenuAgain = [&] {
        basicModule::faza_Game = 2;
        run.frames(1);
        EXPECT_FALSE(ads.bannerShown());
        basicModule::faza_Game = 0;
        run.frames(1);
    };
    enterMenuAgain();
    EXPECT_FALSE(ads.interstitialShown());
    enterMenuAgain();  // the third entry
    EXPECT_TRUE(ads.interstitialShown());
    EXPECT_TRUE(BuferCJ::FullBannerVisible);
    run.frames(3);
    EXPECT_FALSE(ads.bannerShown());  // kept hidden while the interstitial is up

    ads.sendEvent(engine::InterstitialEvent::Closed);
    EXPECT_FALSE(BuferCJ::FullBannerVisible);
    run.frames(1);
    EXPECT_TRUE(ads.bannerShown());
    EXPECT_FALSE(ads.interstitialShown());
}
