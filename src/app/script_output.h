#pragma once
// What a script asks a run to show, written the same by the headless and the windowed runner: `watch`
// adds a scene object to every later dump, `dump` writes one JSON line of the screen elements, the watched
// objects and what the run did since the last dump, and a line of the store's entries ends the output.

#include <fstream>
#include <ostream>
#include <set>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "engine/runtime.h"

namespace app {

// Refuses, with std::invalid_argument, a run that would write (--out, --screenshot) over a file it
// keeps or reads: the store, its side files, the data folder's lock, the script, or its other output, by
// path or through a link. Nothing is made before, so a refused run leaves everything as it was.
void checkOutputs(const Options& options, const std::string& dataDir);

// --out, opened once the script and the outputs have been checked and the data folder is held, so a
// refused run leaves an earlier output as it was. Standard output without it. Throws
// std::invalid_argument when it cannot be written.
std::ostream& openOutput(const Options& options, std::ofstream& file);

class ScriptOutput {
public:
    // What the run does is kept only while a dump is still to come, so a long run keeps nothing.
    ScriptOutput(engine::Runtime& rt, const Script& script, std::ostream& out);

    // After frame `frame`: its watch and dump events, as the script feeder handed them back.
    void frameDone(long frame, const std::vector<const ScriptEvent*>& events);
    // The store line, at the end of the run: the store is closed, and the line shows what the file holds
    // after its last save, or why it cannot be read.
    void finish();

private:
    engine::Runtime& rt_;
    std::ostream& out_;
    long lastDump_ = 0;
    std::vector<engine::GameObject*> watched_;
    std::set<engine::GameObject*> watchedSet_;
    std::vector<engine::AdCall> adCalls_;
};

}  // namespace app
