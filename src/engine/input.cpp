#include "engine/input.h"

#include <algorithm>

namespace engine {

void Input::touchDown(int id, Vec2 p) { pending_.push_back({Raw::Down, id, p}); }
void Input::touchMove(int id, Vec2 p) { pending_.push_back({Raw::Move, id, p}); }
void Input::touchUp(int id, Vec2 p) { pending_.push_back({Raw::Up, id, p}); }

void Input::cancelTouches() {
    pending_.clear();
    cancelled_ = true;
}

Touch* Input::find(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void Input::beginFrame() {
    if (cancelled_) {
        cancelled_ = false;
        touches_.clear();
        pointerId_ = -1;
    }
    touches_.erase(
        std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
        touches_.end());
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

    // Apply queued events in order; a touch that changed phase this frame keeps its later events.
    std::vector<int> changed;
    std::deque<Event> later;
    for (const Event& e : pending_) {
        bool held = std::find(changed.begin(), changed.end(), e.id) != changed.end();
        Touch* t = find(e.id);
        if (held) {
            later.push_back(e);
            continue;
        }
        switch (e.kind) {
            case Raw::Down:
                if (t) {  // a repeated down acts as a move
                    if (t->position != e.pos) t->phase = TouchPhase::Moved;
                    t->position = e.pos;
                } else {
                    touches_.push_back({e.id, e.pos, TouchPhase::Began});
                    changed.push_back(e.id);
                }
                break;
            case Raw::Move:
                if (t) {
                    if (t->position != e.pos) t->phase = TouchPhase::Moved;
                    t->position = e.pos;
                }
                break;
            case Raw::Up:
                if (t) {
                    t->position = e.pos;
                    t->phase = TouchPhase::Ended;
                    changed.push_back(e.id);
                }
                break;
        }
    }
    pending_ = std::move(later);

    // The back key changes at most once a frame; presses that change nothing are used up on the way.
    while (!backPending_.empty()) {
        bool held = backPending_.front();
        backPending_.pop_front();
        if (held != back_) {
            back_ = held;
            break;
        }
    }

    // The pointer follows the touch that went down while no pointer touch was held.
    pointerPressed_ = pointerReleased_ = false;
    Touch* p = pointerId_ >= 0 ? find(pointerId_) : nullptr;
    if (!p) {
        pointerId_ = -1;
        for (Touch& t : touches_)
            if (t.phase == TouchPhase::Began) {
                pointerId_ = t.id;
                p = &t;
                break;
            }
    }
    pointerHeld_ = false;
    if (p) {
        pointerPos_ = p->position;
        pointerPressed_ = p->phase == TouchPhase::Began;
        pointerReleased_ = p->phase == TouchPhase::Ended;
        pointerHeld_ = !pointerReleased_;
        if (pointerReleased_) pointerId_ = -1;
    }
}

}  // namespace engine
