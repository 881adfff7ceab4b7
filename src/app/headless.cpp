#include "app/headless.h"

#include <fstream>
#include <iostream>

#include "app/data_dir.h"
#include "app/script_feeder.h"
#include "app/script_output.h"
#include "engine/printable.h"
#include "engine/runtime.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/platform.h"
#include "engine/sdl/text_metrics.h"
#include "engine/sdl/text_raster.h"
#include "scene/game_scene.h"

namespace app {

namespace {
// Records the device services instead of acting on them.
class RecordingPlatform : public engine::PlatformBackend {};
}  // namespace

int runHeadless(const Options& options, const Script& script) {
    engine::RuntimeConfig config;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    config.seed = options.seed;
    config.programFolder = engine::sdl::programFolder();
    config.language = options.language.empty() ? "English" : options.language;
    config.classInits = scene::classInitialisers();
    const engine::sdl::FontTextRasterizer glyphs;
    checkScriptNames(options, script, config, glyphs);

    const std::string dataDir = dataDirectory(options.dataDir);
    checkOutputs(options, dataDir);
    const DataFolderLock folder(dataDir);  // held until the store has closed
    config.storePath = storeFile(dataDir);
    std::ofstream file;
    std::ostream& out = openOutput(options, file);
    engine::Runtime rt(config, std::make_unique<RecordingPlatform>());
    ScriptOutput output(rt, script, out);
    engine::sdl::FontTextMeasurer fonts;
    rt.setTextMeasurer(&fonts);
    rt.setTextRasterizer(&glyphs);
    scene::buildGame(rt);
    rt.start();

    const long frames = options.frames.value_or(std::max(1L, script.lastFrame()));
    float dt = options.dt;
    ScriptFeeder feeder(script, rt);
    for (long f = 1; f <= frames; ++f) {
        auto events = feeder.feed(f, dt);
        rt.frame(dt);
        output.frameDone(f, events);
        if (rt.quitRequested) break;  // the game has ended itself
    }
    output.finish();
    if (!options.screenshot.empty()) {
        std::string error;
        if (!engine::sdl::renderOffscreenPng(rt, options.screenshot, error)) {
            std::cerr << "pistol-range: " << engine::printable("no screenshot: " + error) << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app
