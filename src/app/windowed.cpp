#include "app/windowed.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "app/data_dir.h"
#include "app/script_feeder.h"
#include "app/script_output.h"
#include "engine/frame_loop.h"
#include "engine/printable.h"
#include "engine/runtime.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/gl_window.h"
#include "engine/sdl/input_pump.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/platform.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/text_metrics.h"
#include "engine/sdl/text_raster.h"
#include "scene/game_scene.h"

namespace app {

namespace {
// Keeps SDL's event and controller side up for the run.
struct SdlSession {
    bool ok = SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0;
    ~SdlSession() { SDL_Quit(); }
};

// A player who starts the game from a desktop menu sees no terminal, so a fault that stops the start is
// also shown in a box, where there is a display to show it on (never under the offscreen driver of tests).
void tellInABox(const std::string& title, const std::string& text) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), engine::printable(text).c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// While the game is away, how long one wait for the window system's news may last.
constexpr int kAwayWaitMs = 500;
// Seconds of each frame spent sending content to the GPU until all of it is there.
constexpr double kUploadPerFrame = 0.004;
}  // namespace

int runWindowed(const Options& options, const Script& script) {
    SdlSession sdl;
    if (!sdl.ok) {
        std::cerr << "pistol-range: SDL does not start: " << SDL_GetError() << "\n";
        return 1;
    }
    auto platformOwner = std::make_unique<engine::sdl::SdlPlatform>();
    engine::sdl::SdlPlatform& platform = *platformOwner;
    engine::RuntimeConfig config;
    config.seed = options.seed;
    config.programFolder = engine::sdl::programFolder();
    config.language = options.language.empty() ? platform.languageName() : options.language;
    config.classInits = scene::classInitialisers();
    const engine::sdl::FontTextRasterizer glyphs;

    // The frame's size is not known yet; names do not depend on it.
    checkScriptNames(options, script, config, glyphs);
    const std::string dataDir = dataDirectory(options.dataDir);
    checkOutputs(options, dataDir);
    // Without a screen SDL would run the game unseen, on its offscreen driver, until killed.
    if (!engine::sdl::videoHasDisplay()) {
        std::cerr << "pistol-range: no display to open a window on; use --headless to run without one\n";
        return 1;
    }
    std::optional<DataFolderLock> folder;  // held until the store has closed
    try {
        folder.emplace(dataDir);
    } catch (const FolderInUse& e) {
        // The line first: the box waits for the player.
        std::cerr << "pistol-range: " << engine::printable(e.what()) << std::endl;
        tellInABox(scene::windowTitle(config.language), e.what());
        return 1;
    }
    config.storePath = storeFile(dataDir);
    // Written only with a script or --out: a player's session prints nothing.
    std::ofstream file;
    std::ostream& out = openOutput(options, file);
    const bool scripted = !options.script.empty() || !options.out.empty();

    engine::sdl::WindowSettings ws;
    ws.title = scene::windowTitle(config.language);
    ws.width = options.width;
    ws.height = options.height;
    ws.sizeGiven = options.sizeGiven;
    ws.fitScreen = true;
    ws.fullscreen = options.fullscreen;
    std::string error;
    auto window = engine::sdl::GlWindow::open(ws, error);
    if (!window) {
        std::cerr << "pistol-range: no window: " << error << "\n";
        return 1;
    }
    const engine::sdl::Size frame = window->frame();
    if (window->sizeReduced())
        std::cerr << "pistol-range: --size " << options.width << "x" << options.height
                  << " does not fit the screen; the window opens at " << frame.width << "x" << frame.height << "\n";
    window->setIcon(scene::windowIcon());
    engine::sdl::Renderer renderer;

    config.screenWidth = frame.width;
    config.screenHeight = frame.height;
    engine::Runtime rt(config, std::move(platformOwner));
    engine::sdl::FontTextMeasurer fonts;
    rt.setTextMeasurer(&fonts);
    rt.setTextRasterizer(&glyphs);
    engine::sdl::SdlAudio audio;
    rt.setAudio(&audio);
    engine::sdl::InputPump pump(rt.input(), platform, frame.width, frame.height);
    pump.setLetterbox(window->pointerLetterbox());
    // No ad is drawn, so nobody can close an interstitial: it closes by itself, as a watched one would.
    rt.ads().setCloseDelay(std::chrono::seconds(2));
    ScriptOutput output(rt, script, out);

    scene::buildGame(rt);
    rt.start();

    // A script or --frames ends the run after its last frame; otherwise the player ends it.
    const long lastFrame = options.frames.value_or(script.events.empty() ? 0 : std::max(1L, script.lastFrame()));
    ScriptFeeder feeder(script, rt);
    float scriptDt = options.dt;
    engine::SteadyClock clock;
    engine::FrameLoop loop(rt, clock, engine::FramePacer(window->refreshRate(), window->vsyncSet()));
    bool closed = false, uploaded = false;
    auto handle = [&](const SDL_Event& e) {
        if (auto w = engine::sdl::windowEventOf(e)) loop.windowEvent(*w);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            window->resized();
            pump.setLetterbox(window->pointerLetterbox());
        }
        if (!pump.handle(e)) closed = true;
    };
    for (long f = 1; !closed;) {
        SDL_Event e;
        if (loop.paused()) {
            // Away, as a phone's app in the background: nothing steps or draws, and the loop sleeps in
            // the wait for the window system's news.
            if (SDL_WaitEventTimeout(&e, kAwayWaitMs)) handle(e);
        }
        while (!closed && SDL_PollEvent(&e)) handle(e);
        if (closed || loop.paused()) continue;
        pump.update();
        auto events = feeder.feed(f, scriptDt);
        loop.step();
        output.frameDone(f, events);
        renderer.render(rt, window->letterbox());
        if (rt.quitRequested || platform.quitRequested || (lastFrame > 0 && f >= lastFrame)) break;
        window->present();
        // Behind the splash, a little each frame, the rest of the content goes to the GPU, so that no
        // later frame (a series' start, the results panel) stalls on its first showing.
        if (f > 1 && !uploaded) uploaded = renderer.upload(rt, kUploadPerFrame);
        loop.presented();
        ++f;
    }

    if (scripted) output.finish();
    if (!options.screenshot.empty()) {
        // The frame at its own size, whatever the window's is now.
        std::vector<std::uint32_t> pixels;
        if (!engine::sdl::renderFrame(renderer, rt, pixels, error) ||
            !engine::sdl::savePng(options.screenshot, pixels, rt.screenWidth(), rt.screenHeight(), error)) {
            std::cerr << "pistol-range: " << engine::printable("no screenshot: " + error) << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app
