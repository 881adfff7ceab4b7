#pragma once
// Touches, the pointer (the first touch), the back key and the accelerometer as one frame sees them.
// A backend queues raw events between frames; beginFrame() turns them into this frame's state. A touch
// changes phase at most once per frame, so a down and an up that arrive together span two frames; the
// back key is queued the same way, so a press shorter than a frame is still seen held for one frame.

#include <deque>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position{0, 0};  // pixels, origin bottom left
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Backend side.
    void touchDown(int id, Vec2 pixels);
    void touchMove(int id, Vec2 pixels);
    void touchUp(int id, Vec2 pixels);
    // The game is leaving the screen (hidden, minimised, out of focus): every touch in progress ends where
    // it is, acting on nothing. From the next frame the touches are gone, with no lift and no release of
    // the pointer; what went down before this call and has not been seen yet is dropped with them.
    void cancelTouches();
    void setBackHeld(bool held) { backPending_.push_back(held); }
    void setAcceleration(Vec3 a) { accel_ = a; }
    void beginFrame();

    // Game side.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerPressed() const { return pointerPressed_; }
    bool pointerReleased() const { return pointerReleased_; }
    Vec2 pointerPosition() const { return pointerPos_; }
    bool backHeld() const { return back_; }
    Vec3 acceleration() const { return accel_; }

private:
    enum class Raw { Down, Move, Up };
    struct Event {
        Raw kind;
        int id;
        Vec2 pos;
    };
    Touch* find(int id);

    std::deque<Event> pending_;
    bool cancelled_ = false;
    std::vector<Touch> touches_;
    int pointerId_ = -1;
    bool pointerHeld_ = false, pointerPressed_ = false, pointerReleased_ = false;
    Vec2 pointerPos_{0, 0};
    bool back_ = false;
    std::deque<bool> backPending_;
    Vec3 accel_{0, 0, -1};
};

}  // namespace engine
