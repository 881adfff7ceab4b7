// The main loop's clock: a game away from the screen stands still, and frames are paced to the display.
#include "engine/frame_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/engine_run.h"

using engine::FramePacer;
using engine::WindowEvent;

namespace {
// Time moves only when a test adds to t or the loop sleeps, so frame times are exact and no test
// really waits.
struct FakeClock : engine::Clock {
    double t = 100;
    std::vector<double> sleeps;
    double now() override { return t; }
    void sleepFor(double s) override {
        sleeps.push_back(s);
        // A sleep must move the clock too, or the next frame would not see the time spent waiting.
        t += s;
    }
};

struct FakeAudio : engine::AudioBackend {
    std::vector<bool> pauses;
    void play(const engine::SoundClip&, const engine::GameObject&, float) override {}
    void setPaused(bool p) override { pauses.push_back(p); }
};

struct Steps : engine::Behaviour {
    // Static so that the tests can read it without holding the behaviour. It outlives each test,
    // which is why SetUp clears it.
    static inline std::vector<float> dts;
    void Update() override { dts.push_back(engine::deltaTime()); }
};

struct Loop : ::testing::Test {
    testing_support::EngineRun run;
    FakeClock clock;
    FakeAudio audio;
    // Declared last and so destroyed first, while the run and the clock it was built on still
    // exist.
    std::unique_ptr<engine::FrameLoop> loop;
    void SetUp() override {
        Steps::dts.clear();
        run.scene().addBehaviour<Steps>(run.scene().create("steps"));
        run.rt().setAudio(&audio);
        run.rt().start();
        // Built when the clock stands at 100, so the first step is timed from here:
        // stepAfter(0.02) gives a frame of 0.02 s.
        loop = std::make_unique<engine::FrameLoop>(run.rt(), clock, FramePacer(60, true));
    }
    // Lets the given time pass, then tries one frame. The result is false when the loop is paused
    // and no frame was stepped.
    bool stepAfter(double seconds) {
        clock.t += seconds;
        return loop->step();
    }
};
}  // namespace

TEST_F(Loop, AwayFromTheScreenNoFrameStepsAndNoTimePassesAndSoundsPause) {
    ASSERT_TRUE(stepAfter(0.02));
    const float before = run.rt().time();

    // Minimised and hidden are tracked separately, and the game is away while either holds. Shown
    // clears only the second, so the game comes back with Restored, and the sounds are paused
    // once, not twice.
    loop->windowEvent(WindowEvent::Minimized);
    loop->windowEvent(WindowEvent::Hidden);  // minimised windows are often unmapped too
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(stepAfter(3.0));
    loop->windowEvent(WindowEvent::Shown);  // mapped again, but still minimised
    EXPECT_FALSE(stepAfter(1.0));
    EXPECT_EQ(run.rt().frameCount(), 1);
    EXPECT_EQ(run.rt().time(), before);
    EXPECT_EQ(audio.pauses, std::vector<bool>{true});

    loop->windowEvent(WindowEvent::Restored);
    EXPECT_EQ(audio.pauses, (std::vector<bool>{true, false}));
    ASSERT_TRUE(stepAfter(0.5));   // the first frame back is an ordinary one, not the 10.5 s away
    ASSERT_TRUE(stepAfter(0.01));  // and the next is timed again
    // The first frame back gets the same 0.02 s as the last one before the pause, although 0.5 s
    // passed just before it. The two frames together add the 0.03 s checked below.
    EXPECT_EQ(Steps::dts, (std::vector<float>{0.02f, 0.02f, 0.01f}));
    EXPECT_FLOAT_EQ(run.rt().time(), before + 0.03f);
}

TEST_F(Loop, EventsThatDoNotChangeWhetherTheGameIsAwayChangeNothing) {
    loop->windowEvent(WindowEvent::Restored);
    loop->windowEvent(WindowEvent::Shown);
    EXPECT_FALSE(loop->paused());
    EXPECT_TRUE(audio.pauses.empty());
    loop->windowEvent(WindowEvent::Hidden);
    // The repeated event must not pause the sounds a second time.
    loop->windowEvent(WindowEvent::Hidden);
    EXPECT_TRUE(loop->paused());
    EXPECT_EQ(audio.pauses, std::vector<bool>{true});
}

TEST_F(Loop, AStallIsCappedAtAThirdOfASecond) {
    ASSERT_TRUE(stepAfter(5.0));
    // The frame took 5 s, but the game is told of no more than the cap.
    EXPECT_FLOAT_EQ(Steps::dts.back(), engine::FrameLoop::kLongestFrame);
}

TEST_F(Loop, WithoutVsyncTheLoopSleepsOnTheClockToTheDisplaysRate) {
    // Replaces the loop from SetUp with one at 50 Hz and no vsync, where a frame lasts 20 ms.
    loop = std::make_unique<engine::FrameLoop>(run.rt(), clock, FramePacer(50, false));
    for (int i = 0; i < 3; ++i) {
        stepAfter(0.004);  // a frame drawn in 4 ms
        // The wait happens here, after the frame is drawn: 20 ms less the 4 ms of drawing leaves
        // 16 ms. The following step then measures 16 + 4 = 20 ms.
        loop->presented();
    }
    ASSERT_EQ(clock.sleeps.size(), 3u);
    EXPECT_DOUBLE_EQ(clock.sleeps[0], 0.0);  // nothing to wait for before the first frame
    EXPECT_NEAR(clock.sleeps[1], 0.016, 1e-9);
    EXPECT_NEAR(clock.sleeps[2], 0.016, 1e-9);
    EXPECT_NEAR(Steps::dts.back(), 0.02f, 1e-6f) << "the game sees the paced frame time";
}

TEST(FramePacer, DecidesFromTheMeasuredFramesWhetherVsyncHolds) {
    struct Case {
        const char* what;
        double refreshHz;
        bool vsyncSet;
        double interval;  // between frames before any sleep
        bool sleeping;    // after two samples
        double wait;      // of the last frame
    } cases[] = {
        {"vsync holds", 60, true, 1.0 / 60, false, 0},
        {"vsync set but the swap does not wait", 60, true, 0.002, true, 1.0 / 60 - 0.002},
        {"no vsync could be set", 144, false, 0.002, true, 1.0 / 144 - 0.002},
        {"the display does not say its rate: 60 Hz", 0, false, 0.005, true, 1.0 / 60 - 0.005},
        {"frames slower than the display wait for nothing", 60, false, 0.030, true, 0},
        {"a slow machine with vsync", 60, true, 0.030, false, 0},
    };
    for (const Case& c : cases) {
        FramePacer p(c.refreshHz, c.vsyncSet);
        double t = 0, wait = 0;
        // Counting from 0 to 2 * kSample inclusive makes one call more than two samples, because
        // the first call has no earlier frame to measure from.
        for (int i = 0; i <= 2 * FramePacer::kSample; ++i) {
            t += c.interval;
            wait = p.waitAfter(t);
            // The wait is added as a real sleep would be, so the next frame comes c.interval after
            // its end. For the 2 ms case at 60 Hz the frames end up 1/60 s apart, with about 14.7
            // ms of that slept.
            t += wait;
        }
        EXPECT_EQ(p.sleeping(), c.sleeping) << c.what;
        EXPECT_NEAR(wait, c.wait, 1e-9) << c.what;
    }
}

TEST(FramePacer, ALateFrameIsNotMadeUpByABurstAndAPauseIsNotMeasured) {
    FramePacer p(60, false);
    const double period = 1.0 / 60;
    p.waitAfter(0);
    // The frame was due at about 16.7 ms and comes at 100 ms, so there is no wait. Were the old
    // schedule kept, the next frames would be overdue as well and would run without a pause;
    // counting anew from 100 ms makes the one at 101 ms wait about 15.7 ms.
    EXPECT_DOUBLE_EQ(p.waitAfter(0.100), 0.0);  // late
    EXPECT_NEAR(p.waitAfter(0.101), period - 0.001, 1e-9) << "the next is due a period after the late one";

    FramePacer v(60, true);
    double t = 0;
    // Stops just short of a full sample of 1 ms frames. If restart kept them, the first frames
    // after it would complete a sample made up mostly of quick ones, and the pacer could wrongly
    // decide that vsync does not hold.
    for (int i = 0; i < FramePacer::kSample - 1; ++i) v.waitAfter(t += 0.001);
    v.restart();  // away: the gap must not count, nor the quick frames before it spoil the next sample
    for (int i = 0; i < FramePacer::kSample; ++i) v.waitAfter(t += period);
    EXPECT_FALSE(v.sleeping());
}
