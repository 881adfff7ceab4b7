#include "engine/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

double SteadyClock::now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::sleepFor(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

FramePacer::FramePacer(double refreshHz, bool vsyncSet)
    : period_(1.0 / (refreshHz > 0 ? refreshHz : 60.0)), sleeping_(!vsyncSet) {}

double FramePacer::waitAfter(double now) {
    if (!sleeping_ && last_ >= 0) {
        // Vsync that holds spaces frames a period apart; frames well inside that come from a swap that
        // does not wait. Once pacing, it stays: the sleep would hide a vsync that started to hold.
        measuredSum_ += now - last_;
        if (++measured_ == kSample) {
            sleeping_ = measuredSum_ / kSample < 0.75 * period_;
            measured_ = 0;
            measuredSum_ = 0;
        }
    }
    // A late frame waits for nothing, and the next is due a period after it: no burst to catch up.
    double wait = sleeping_ && last_ >= 0 ? std::max(0.0, last_ + period_ - now) : 0.0;
    last_ = now + wait;
    return wait;
}

FrameLoop::FrameLoop(Runtime& rt, Clock& clock, FramePacer pacer)
    : rt_(rt), clock_(clock), pacer_(pacer), lastStep_(clock.now()), lastDt_(static_cast<float>(pacer.period())) {}

void FrameLoop::windowEvent(WindowEvent e) {
    const bool wasPaused = paused();
    switch (e) {
        case WindowEvent::Minimized:
            minimized_ = true;
            break;
        case WindowEvent::Restored:
            minimized_ = false;
            break;
        case WindowEvent::Hidden:
            hidden_ = true;
            break;
        case WindowEvent::Shown:
            hidden_ = false;
            break;
    }
    if (wasPaused == paused()) return;
    if (AudioBackend* audio = rt_.audio()) audio->setPaused(paused());
    if (!paused()) {
        resumed_ = true;
        pacer_.restart();
    }
}

bool FrameLoop::step() {
    if (paused()) return false;
    double now = clock_.now();
    float dt = resumed_ ? lastDt_ : std::min(kLongestFrame, static_cast<float>(std::max(0.0, now - lastStep_)));
    resumed_ = false;
    lastStep_ = now;
    lastDt_ = dt;
    rt_.frame(dt);
    return true;
}

void FrameLoop::presented() { clock_.sleepFor(pacer_.waitAfter(clock_.now())); }

}  // namespace engine
