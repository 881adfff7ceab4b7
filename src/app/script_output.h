#pragma once
// What a script asks a run to show, written the same by the headless and the windowed runner: `watch`
// adds a scene object to every later dump, `dump` writes one JSON line of the screen elements, the watched
// objects and what the run did since the last dump, and a line of the store's entries ends the output.

#include <ostream>
#include <set>
#include <vector>

#include "app/script.h"
#include "engine/runtime.h"

namespace app {

// Builds the scene against a store in memory and checks every name the script uses, so that a script
// naming what the scene does not have stops the run before the real store is opened or touched. Throws
// std::invalid_argument with the line and the fault.
void checkScriptNames(const Script& script, engine::RuntimeConfig config);

class ScriptOutput {
public:
    ScriptOutput(engine::Runtime& rt, std::ostream& out) : rt_(rt), out_(out) {}

    // After a frame: the frame's watch and dump events, as the script feeder handed them back.
    void frameDone(const std::vector<const ScriptEvent*>& events);
    // The store line, at the end of the run.
    void finish();

private:
    engine::Runtime& rt_;
    std::ostream& out_;
    std::vector<engine::GameObject*> watched_;
    std::set<engine::GameObject*> watchedSet_;
    size_t sounds_ = 0, opened_ = 0, vibrations_ = 0, adCalls_ = 0;
};

}  // namespace app
