#pragma once
// Feeds a script's input events into a run frame by frame, the same way in the headless and the windowed run.

#include <utility>
#include <vector>

#include "app/script.h"
#include "engine/runtime.h"

namespace app {

class ScriptFeeder {
public:
    ScriptFeeder(const Script& script, engine::Runtime& rt) : script_(script), rt_(rt) {}

    // Queues the input of `frame` (taps lift in the next frame). Frame-time events set `dt`; the events
    // that are not input (watch, dump) are handed back for the caller.
    std::vector<const ScriptEvent*> feed(long frame, float& dt);

private:
    const Script& script_;
    engine::Runtime& rt_;
    size_t next_ = 0;
    std::vector<std::pair<long, engine::Vec2>> releases_;
};

}  // namespace app
