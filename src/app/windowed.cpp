#include "app/windowed.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>

#include "app/data_dir.h"
#include "app/script_feeder.h"
#include "engine/runtime.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/gl_window.h"
#include "engine/sdl/input_pump.h"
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

constexpr float kLongestFrame = 1.0f / 3.0f;  // a stall must not fling objects across the range
}  // namespace

int runWindowed(const Options& options, const Script& script) {
    SdlSession sdl;
    if (!sdl.ok) {
        std::cerr << "pistol-range: SDL does not start: " << SDL_GetError() << "\n";
        return 1;
    }
    engine::sdl::WindowSettings ws;
    ws.width = options.width;
    ws.height = options.height;
    ws.fullscreen = options.fullscreen;
    std::string error;
    auto window = engine::sdl::GlWindow::open(ws, error);
    if (!window) {
        std::cerr << "pistol-range: no window: " << error << "\n";
        return 1;
    }
    engine::sdl::Renderer renderer;

    engine::RuntimeConfig config;
    config.screenWidth = window->width();
    config.screenHeight = window->height();
    config.seed = options.seed;
    config.storePath = storePath(options.dataDir);
    config.language = options.language;
    config.classInits = scene::classInitialisers();
    auto platformOwner = std::make_unique<engine::sdl::SdlPlatform>();
    engine::sdl::SdlPlatform& platform = *platformOwner;
    engine::Runtime rt(config, std::move(platformOwner));
    engine::sdl::FontTextMeasurer fonts;
    rt.setTextMeasurer(&fonts);
    const engine::sdl::FontTextRasterizer glyphs;
    rt.setTextRasterizer(&glyphs);
    engine::sdl::SdlAudio audio;
    rt.setAudio(&audio);
    engine::sdl::InputPump pump(rt.input(), platform, window->width(), window->height());
    // No ad is drawn, so nobody can close an interstitial: it closes by itself, as a watched one would.
    rt.ads().setCloseDelay(std::chrono::seconds(2));
    rt.ads().setRecording(false);  // nothing reads the calls here, and the log would grow every frame

    scene::buildGame(rt);
    rt.start();

    // A script or --frames ends the run after its last frame; otherwise the player ends it.
    const long lastFrame = options.frames.value_or(script.events.empty() ? 0 : std::max(1L, script.lastFrame()));
    ScriptFeeder feeder(script, rt);
    float scriptDt = options.dt;
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 before = SDL_GetPerformanceCounter();
    bool closed = false;
    for (long f = 1; !closed; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (!pump.handle(e)) closed = true;
        if (closed) break;
        pump.update();
        feeder.feed(f, scriptDt);
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = std::min(kLongestFrame, static_cast<float>(now - before) / static_cast<float>(ticksPerSecond));
        before = now;
        rt.frame(dt);
        renderer.render(rt, window->width(), window->height());
        if (rt.quitRequested || platform.quitRequested || (lastFrame > 0 && f >= lastFrame)) break;
        window->present();
    }

    if (!options.screenshot.empty()) {
        // Drawn once more: after a swap the back buffer no longer holds the frame.
        renderer.render(rt, window->width(), window->height());
        auto pixels = renderer.readPixels(window->width(), window->height());
        if (!engine::sdl::savePng(options.screenshot, pixels, window->width(), window->height(), error)) {
            std::cerr << "pistol-range: no screenshot: " << error << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app
