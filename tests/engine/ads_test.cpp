// The local advertising service: what loads when, what a show and a hide leave on screen, and events that
// arrive from the service's own thread.
#include "engine/ads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

using engine::AdKind::Banner;
using engine::AdKind::BannerBottom;
using engine::AdKind::Interstitial;
using engine::AdKind::InterstitialAndBanner;
using Event = engine::InterstitialEvent;

namespace {

// A well-formed key here has 48 hexadecimal digits, in either case. The refused ones below are
// empty, too short, or of the right length with one letter outside the hexadecimal range.
const std::string kKey = "0123456789abcdef0123456789ABCDEF0123456789abcdef";

// Notes every event with the thread it came on.
struct Receiver : engine::InterstitialListener {
    // Guards both vectors while handlers run on the service's thread. The tests read them without
    // the lock, which is sound only once the delivery has finished, as after sendEvent or
    // waitForEvents.
    std::mutex mutex;
    std::vector<Event> events;
    std::vector<std::thread::id> threads;
    void note(Event e) {
        std::lock_guard lock(mutex);
        // Both vectors grow under one lock, so threads[i] is the thread that delivered events[i].
        events.push_back(e);
        threads.push_back(std::this_thread::get_id());
    }
    void onInterstitialLoaded() override { note(Event::Loaded); }
    void onInterstitialFailedToLoad() override { note(Event::FailedToLoad); }
    void onInterstitialShowFailed() override { note(Event::ShowFailed); }
    void onInterstitialShown() override { note(Event::Shown); }
    void onInterstitialClosed() override { note(Event::Closed); }
    void onInterstitialClicked() override { note(Event::Clicked); }
    void onInterstitialExpired() override { note(Event::Expired); }
};

}  // namespace

TEST(LocalAds, LoadsOnlyAfterAStartWithAWellFormedKey) {
    struct Case {
        const char* key;
        int kinds;
        bool banner, interstitial;
    };
    for (Case c : {Case{kKey.c_str(), InterstitialAndBanner, true, true}, Case{kKey.c_str(), Banner, true, false},
                   Case{kKey.c_str(), Interstitial, false, true}, Case{"", InterstitialAndBanner, false, false},
                   Case{"0123456789abcdef", InterstitialAndBanner, false, false},
                   Case{"0123456789abcdef0123456789abcdef0123456789abcdeg", InterstitialAndBanner, false, false}}) {
        engine::LocalAdService ads;
        // Nothing may count as loaded before start, whatever the key turns out to be.
        EXPECT_FALSE(ads.isLoaded(Banner));
        EXPECT_FALSE(ads.isLoaded(Interstitial));
        ads.start(c.key, c.kinds);
        EXPECT_EQ(ads.isLoaded(Banner), c.banner) << c.key << " " << c.kinds;
        EXPECT_EQ(ads.isLoaded(Interstitial), c.interstitial) << c.key << " " << c.kinds;
        // A show succeeds exactly when its kind is loaded. The banner is loaded and queried as
        // Banner but shown by its position, BannerBottom.
        EXPECT_EQ(ads.show(BannerBottom), c.banner);
        EXPECT_EQ(ads.show(Interstitial), c.interstitial);
    }
}

TEST(LocalAds, BannerShowHideAndDestroy) {
    engine::LocalAdService ads;
    ads.start(kKey, InterstitialAndBanner);
    EXPECT_TRUE(ads.show(BannerBottom));
    EXPECT_TRUE(ads.bannerShown());
    // Hiding only takes the banner off the screen. It stays loaded, so the next show succeeds
    // without another start.
    ads.hide(Banner);
    EXPECT_FALSE(ads.bannerShown());
    EXPECT_TRUE(ads.show(BannerBottom));
    // Destroying also drops the loaded ad, so the show after it fails and leaves nothing on
    // screen.
    ads.destroy(Banner);
    EXPECT_FALSE(ads.bannerShown());
    EXPECT_FALSE(ads.isLoaded(Banner));
    EXPECT_FALSE(ads.show(BannerBottom));
    EXPECT_FALSE(ads.bannerShown());
    EXPECT_TRUE(ads.isLoaded(Interstitial));  // the interstitial is another ad
}

TEST(LocalAds, AnInterstitialIsOnScreenUntilClosedOnTheServiceThread) {
    // Declared before the service so that it is destroyed after it: the service's thread may call
    // the listener for as long as the service exists.
    Receiver r;
    engine::LocalAdService ads;
    ads.setInterstitialListener(&r);
    ads.start(kKey, InterstitialAndBanner);
    ASSERT_TRUE(ads.show(Interstitial));
    EXPECT_TRUE(ads.interstitialShown());
    // Showing uses up the loaded interstitial. The next one counts as loaded only after the close,
    // as checked below.
    EXPECT_FALSE(ads.isLoaded(Interstitial));
    EXPECT_FALSE(ads.show(Interstitial));  // one at a time
    EXPECT_TRUE(r.events.empty());         // no close delay: it waits for its close

    // The lines after this read r.events without waiting, so they rely on sendEvent returning only
    // once the handler has run on the other thread.
    ads.sendEvent(Event::Closed);
    ASSERT_EQ(r.events, std::vector<Event>{Event::Closed});
    EXPECT_NE(r.threads[0], std::this_thread::get_id());
    EXPECT_FALSE(ads.interstitialShown());
    EXPECT_TRUE(ads.isLoaded(Interstitial));
    EXPECT_TRUE(ads.show(Interstitial));
}

TEST(LocalAds, WithACloseDelayTheInterstitialClosesByItself) {
    Receiver r;
    engine::LocalAdService ads;
    ads.setInterstitialListener(&r);
    // Even with a delay of zero the close comes from the service's thread and not from inside
    // show, so waitForEvents is needed before looking at the result.
    ads.setCloseDelay(std::chrono::milliseconds(0));
    ads.start(kKey, InterstitialAndBanner);
    for (int shows = 1; shows <= 2; ++shows) {
        ASSERT_TRUE(ads.show(Interstitial));
        ads.waitForEvents();
        // Events pile up over the passes: one Closed after the first show, two after the second.
        // The second show also proves that the automatic close made a new interstitial ready.
        EXPECT_EQ(r.events, std::vector<Event>(shows, Event::Closed));
        EXPECT_FALSE(ads.interstitialShown());
    }
    EXPECT_NE(r.threads[0], std::this_thread::get_id());
}

TEST(LocalAds, ShutdownDropsAPendingCloseAndJoinsItsThread) {
    Receiver r;
    {
        // The inner scope destroys the service while the receiver is still alive to be examined.
        // With an hour's delay, a destructor that waited for the pending close would hang the
        // test, and one that delivered it early would leave an event in r.
        engine::LocalAdService ads;
        ads.setInterstitialListener(&r);
        ads.setCloseDelay(std::chrono::hours(1));
        ads.start(kKey, InterstitialAndBanner);
        ASSERT_TRUE(ads.show(Interstitial));
    }
    EXPECT_TRUE(r.events.empty());
}

TEST(LocalAds, EveryEventReachesItsOwnHandler) {
    Receiver r;
    engine::LocalAdService ads;
    ads.setInterstitialListener(&r);
    const std::vector<Event> all{Event::Loaded, Event::FailedToLoad, Event::ShowFailed, Event::Shown,
                                 Event::Closed, Event::Clicked,      Event::Expired};
    // Each kind is sent once. Since a send finishes before the next begins, the order received
    // must equal the order sent, and a handler wired to the wrong event shows up as a mismatch.
    for (Event e : all) ads.sendEvent(e);
    EXPECT_EQ(r.events, all);
    ads.setInterstitialListener(nullptr);
    ads.sendEvent(Event::Closed);  // nobody listens: nothing to deliver to, and no hang
    EXPECT_EQ(r.events.size(), all.size());
}

TEST(LocalAds, RecordsEveryCallInOrderWithItsFrame) {
    long frame = 0;
    // The service asks this function for the frame number at each recorded call. It captures frame
    // by reference, so the change to 4 below affects later calls only.
    engine::LocalAdService ads([&] { return frame; });
    Receiver r;
    ads.setInterstitialListener(&r);
    ads.setChildDirectedTreatment(true);
    ads.start(kKey, InterstitialAndBanner);
    frame = 4;
    ads.show(BannerBottom);
    ads.isLoaded(Banner);
    ads.hide(Banner);
    ads.destroy(Banner);
    using Op = engine::AdOperation;
    std::vector<std::tuple<Op, int, long>> seen;
    // Each call is reduced to operation, value and frame. The value is the ad kind where there is
    // one, and 1 for the listener that was set and for the flag that was true.
    for (const engine::AdCall& c : ads.calls()) seen.emplace_back(c.operation, c.value, c.frame);
    EXPECT_EQ(seen, (std::vector<std::tuple<Op, int, long>>{{Op::SetInterstitialListener, 1, 0},
                                                            {Op::SetChildDirectedTreatment, 1, 0},
                                                            {Op::Start, InterstitialAndBanner, 0},
                                                            {Op::Show, BannerBottom, 4},
                                                            {Op::IsLoaded, Banner, 4},
                                                            {Op::Hide, Banner, 4},
                                                            {Op::Destroy, Banner, 4}}));
    // The argument is the number of calls to skip: 7 recorded minus 5 leaves 2. Skipping past the
    // end gives an empty list.
    EXPECT_EQ(ads.calls(5).size(), 2u);
    EXPECT_TRUE(ads.calls(99).empty());
    EXPECT_TRUE(ads.childDirected());
    EXPECT_EQ(ads.applicationKey(), kKey);

    ads.setRecording(false);
    ads.show(BannerBottom);
    // Still the seven listed above: neither the switch, the getters, nor the show made while
    // recording is off adds an entry.
    EXPECT_EQ(ads.callCount(), 7u);
}

TEST(LocalAds, EventsFromTheServiceThreadRunBesideCallsFromTheFrameLoop) {
    struct Counter : engine::InterstitialListener {
        // Atomic because the handler runs on the service's thread while the count is read on the
        // test's.
        std::atomic<int> closed{0};
        void onInterstitialClosed() override { ++closed; }
    } counter;
    engine::LocalAdService ads;
    ads.setInterstitialListener(&counter);
    // Otherwise the loop below would add 4000 entries to the call log.
    ads.setRecording(false);
    ads.start(kKey, InterstitialAndBanner);
    std::thread closer([&] {
        // Each Closed is delivered whether or not an interstitial is on screen. No close delay is
        // set, so the shows add no closes of their own and the total is exactly 200.
        for (int i = 0; i < 200; ++i) ads.sendEvent(Event::Closed);
    });
    for (int i = 0; i < 2000; ++i) {
        // The result is ignored because it depends on how the two threads interleave. What matters
        // is that the calls neither block each other for good nor lose an event.
        ads.show(Interstitial);
        ads.isLoaded(Interstitial);
    }
    closer.join();
    EXPECT_EQ(counter.closed.load(), 200);
}

TEST(LocalAds, ReplacingTheListenerWaitsForADeliveryToTheOldOne) {
    struct Slow : engine::InterstitialListener {
        // The two promises hold a delivery open: entered tells the test that the handler is
        // running, and release lets it return. A promise can be set only once, so this listener
        // can take a single event.
        std::promise<void> entered;
        std::promise<void> release;
        std::atomic<bool> returned{false};
        void onInterstitialClosed() override {
            entered.set_value();
            release.get_future().wait();
            returned = true;
        }
    } slow;
    engine::LocalAdService ads;
    ads.setInterstitialListener(&slow);
    std::thread sender([&] { ads.sendEvent(Event::Closed); });
    // Without this wait the listener might be replaced before the delivery began, and there would
    // be nothing to wait for.
    slow.entered.get_future().wait();
    // The release needs a thread of its own because the test's thread is expected to block in
    // setInterstitialListener. The 50 ms give a replacement that does not wait time to return
    // while returned is still false.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        slow.release.set_value();
    });
    ads.setInterstitialListener(nullptr);
    EXPECT_TRUE(slow.returned);  // so the old listener could go now
    releaser.join();
    sender.join();
}

TEST(LocalAds, AListenerMayHandOverFromInsideItsOwnCall) {
    engine::LocalAdService ads;
    Receiver next;
    struct HandsOver : engine::InterstitialListener {
        engine::LocalAdService* ads = nullptr;
        engine::InterstitialListener* next = nullptr;
        int closed = 0;
        void onInterstitialClosed() override {
            ++closed;
            // Runs inside the delivery to this very listener. Waiting here for that delivery to
            // end, as a replacement from another thread does, would be a deadlock.
            ads->setInterstitialListener(next);
        }
    } first;
    first.ads = &ads;
    first.next = &next;
    ads.setInterstitialListener(&first);
    ads.sendEvent(Event::Closed);  // returns: the hand-over does not wait for the call it is made from
    // Goes to the new listener, so first stays at one close and next has exactly one.
    ads.sendEvent(Event::Closed);
    EXPECT_EQ(first.closed, 1);
    EXPECT_EQ(next.events, std::vector<Event>{Event::Closed});
}
