/*
 * Replays a sorted script into the runtime's input, one call per frame. Each call first lifts the
 * taps pressed a frame earlier, then walks the events from where the last call stopped. That
 * position only moves forward, so frames must be fed in rising order.
 */
#include "app/script_feeder.h"

namespace app {

std::vector<const ScriptEvent*> ScriptFeeder::feed(long f, float& dt) {
    std::vector<const ScriptEvent*> others;
    engine::Input& in = rt_.input();
    const float w = static_cast<float>(rt_.screenWidth()), h = static_cast<float>(rt_.screenHeight());
    // Lifting comes before the new events because taps share touch 0: with taps on frames 5 and 6,
    // the first is released before the second presses.
    for (auto& r : releases_)
        if (r.first == f) in.touchUp(0, r.second);
    for (; next_ < script_.events.size() && script_.events[next_].frame <= f; ++next_) {
        const ScriptEvent& e = script_.events[next_];
        if (e.frame < f) continue;
        engine::Vec2 px{e.x * w, e.y * h};
        switch (e.kind) {
            case ScriptEvent::TouchDown:
                in.touchDown(e.id, px);
                break;
            case ScriptEvent::TouchMove:
                in.touchMove(e.id, px);
                break;
            case ScriptEvent::TouchUp:
                in.touchUp(e.id, px);
                break;
            case ScriptEvent::PointerDown:
                in.touchDown(0, px);
                break;
            case ScriptEvent::PointerUp:
                in.touchUp(0, px);
                break;
            case ScriptEvent::Tap: {
                // Looked up when the tap plays, as the scene may have changed since the names were
                // checked; without the object nothing is pressed and no release is queued.
                engine::GameObject* o = rt_.scene().find(e.name);
                if (!o) break;
                engine::Rect r = rt_.screenRect(*o).value_or(engine::Rect{});
                engine::Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
                in.touchDown(0, c);
                releases_.emplace_back(f + 1, c);
                break;
            }
            case ScriptEvent::BackDown:
                in.setBackHeld(true);
                break;
            case ScriptEvent::BackUp:
                in.setBackHeld(false);
                break;
            case ScriptEvent::Accel:
                in.setAcceleration({e.x, e.y, e.z});
                break;
            case ScriptEvent::Dt:
                dt = e.x;
                break;
            case ScriptEvent::Watch:
            case ScriptEvent::Dump:
                // These pointers lead into the script's own event list, so the script must outlive
                // them unchanged.
                others.push_back(&e);
                break;
        }
    }
    return others;
}

}  // namespace app
