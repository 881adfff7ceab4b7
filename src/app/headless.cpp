/*
 * Runs the game with a frame time taken from the options instead of a clock, and writes the
 * results as JSON lines. Script names and outputs are checked first; then the data folder is
 * locked, the store path set and the scene built. Each pass of the loop feeds the script's events,
 * steps the runtime and reports the frame.
 */
#include "app/headless.h"

#include <fstream>
#include <iostream>

#include "app/data_dir.h"
#include "app/game_setup.h"
#include "app/script_feeder.h"
#include "app/script_output.h"
#include "engine/printable.h"
#include "engine/runtime.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/platform.h"

namespace app {

namespace {
// Records the device services instead of acting on them.
class RecordingPlatform : public engine::PlatformBackend {};
}  // namespace

int runHeadless(const Options& options, const Script& script) {
    GameStart start;
    start.config.screenWidth = options.width;
    start.config.screenHeight = options.height;
    start.config.seed = options.seed;
    start.config.language = options.language.empty() ? "English" : options.language;
    start.programFolder = engine::sdl::programFolder();
    checkScriptNames(script, options.script, start);

    const std::string dataDir = dataDirectory(options.dataDir);
    checkOutputs(options, dataDir);
    const DataFolderLock folder(dataDir);  // held until the store has closed
    start.config.storePath = storeFile(dataDir);
    std::ofstream file;
    std::ostream& out = openOutput(options, file);
    const auto run = setUpGame(start, std::make_unique<RecordingPlatform>());
    engine::Runtime& rt = *run;
    ScriptOutput output(rt, script, out);
    rt.start();

    // A given --frames wins over the script's length; without it at least one frame runs, even
    // when lastFrame() is 0.
    const long frames = options.frames.value_or(std::max(1L, script.lastFrame()));
    float dt = options.dt;
    ScriptFeeder feeder(script, rt);
    for (long f = 1; f <= frames; ++f) {
        auto events = feeder.feed(f, dt);
        rt.frame(dt);
        output.frameDone(f, events);
        // Tested after frameDone, so the frame that asked to quit is still reported.
        if (rt.quitRequested) break;  // the game has ended itself
    }
    output.finish();
    if (!options.screenshot.empty()) {
        std::string error;
        // The JSON output is already finished here, so a failed picture changes only the exit
        // code.
        if (!engine::sdl::renderOffscreenPng(rt, options.screenshot, error)) {
            std::cerr << "pistol-range: " << engine::printable("no screenshot: " + error) << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app
