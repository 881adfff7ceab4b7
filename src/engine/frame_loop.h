#pragma once
// The main loop's clock, kept the way a phone's platform keeps it. A game sent to the background (its
// window minimised or hidden) takes no frame steps and its sounds pause; the first frame after it comes
// back is an ordinary frame, not the time it was away. Frames follow the display: its vsync where that
// holds, else a sleep until the next refresh is due, so a driver that ignores the swap interval does not
// make the loop run flat out.

#include "engine/runtime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() = 0;  // seconds, monotonic
    virtual void sleepFor(double seconds) = 0;
};

class SteadyClock : public Clock {
public:
    double now() override;
    void sleepFor(double seconds) override;
};

// What the window system says about the game's window.
enum class WindowEvent { Minimized, Restored, Hidden, Shown };

class FramePacer {
public:
    // `refreshHz` 0 when the display does not say (60 is taken); `vsyncSet` false when no swap interval
    // could be set, so pacing by sleep starts at once.
    FramePacer(double refreshHz, bool vsyncSet);

    // A frame has just been presented at clock time `now`: how long to sleep before the next one begins.
    double waitAfter(double now);
    // After a pause: the time away is neither a frame to measure nor one to wait for.
    void restart() {
        last_ = -1;
        measured_ = 0;
        measuredSum_ = 0;
    }
    bool sleeping() const { return sleeping_; }  // vsync does not hold: frames are paced by sleep
    double period() const { return period_; }

    static constexpr int kSample = 30;  // frames measured before vsync is judged

private:
    double period_;
    bool sleeping_;
    double last_ = -1;  // when the last frame was let go, after any sleep
    int measured_ = 0;
    double measuredSum_ = 0;
};

class FrameLoop {
public:
    FrameLoop(Runtime& rt, Clock& clock, FramePacer pacer);

    void windowEvent(WindowEvent e);
    bool paused() const { return minimized_ || hidden_; }
    // One frame of the game at the clock's time, unless paused; true when a frame was stepped.
    bool step();
    // After the frame was presented: sleeps as the pacing says.
    void presented();

    const FramePacer& pacer() const { return pacer_; }

    static constexpr float kLongestFrame = 1.0f / 3.0f;  // a stall must not fling objects across the range

private:
    Runtime& rt_;
    Clock& clock_;
    FramePacer pacer_;
    bool minimized_ = false, hidden_ = false;
    bool resumed_ = false;
    double lastStep_;
    float lastDt_;
};

}  // namespace engine
