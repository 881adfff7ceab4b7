#include "app/windowed.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/data_dir.h"
#include "app/game_setup.h"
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
#include "engine/sdl/session.h"
#include "scene/game_scene.h"

namespace app {

namespace {

// While the game is away, how long one wait for the window system's news may last.
constexpr int kAwayWaitMs = 500;
// Seconds of each frame spent sending content to the GPU until all of it is there.
constexpr double kUploadPerFrame = 0.004;

// One run in a window. Its parts are members in the order they are made, so they end in the reverse: the
// store closes before the data folder is let go, and the renderer before its window.
class WindowedRun {
public:
    WindowedRun(const Options& options, const Script& script) : options_(options), script_(script) {}

    // Everything up to the first frame. False, said in a line, when the run cannot start.
    bool setUp();
    // Frames until the player closes the window, the game quits or the script's last frame has run.
    void play();
    // The store line of a scripted run and the screenshot; the exit code.
    int finish();

private:
    bool holdDataFolder(const std::string& dataDir, const std::string& language);
    bool openWindow(const std::string& title);

    const Options& options_;
    const Script& script_;
    engine::sdl::SdlSession sdl_;
    std::unique_ptr<engine::sdl::SdlPlatform> platformOwner_;  // until the run takes it
    engine::sdl::SdlPlatform* platform_ = nullptr;
    std::optional<DataFolderLock> folder_;  // held until the store has closed
    std::ofstream file_;
    std::ostream* out_ = nullptr;
    std::unique_ptr<engine::sdl::GlWindow> window_;
    std::optional<engine::sdl::Renderer> renderer_;
    std::unique_ptr<engine::Runtime> rt_;
    std::optional<engine::sdl::SdlAudio> audio_;
    std::optional<engine::sdl::InputPump> pump_;
    std::optional<ScriptOutput> output_;
};

bool WindowedRun::setUp() {
    if (!sdl_.ok()) {
        std::cerr << "pistol-range: SDL does not start: " << sdl_.error() << "\n";
        return false;
    }
    platformOwner_ = std::make_unique<engine::sdl::SdlPlatform>();
    platform_ = platformOwner_.get();
    GameStart start;
    start.config.seed = options_.seed;
    start.config.language = options_.language.empty() ? platform_->languageName() : options_.language;
    start.programFolder = engine::sdl::programFolder();

    // The frame's size is not known yet; names do not depend on it.
    checkScriptNames(script_, options_.script, start);
    const std::string dataDir = dataDirectory(options_.dataDir);
    checkOutputs(options_, dataDir);
    // Without a screen SDL would run the game unseen, on its offscreen driver, until killed.
    if (!engine::sdl::videoHasDisplay()) {
        std::cerr << "pistol-range: no display to open a window on; use --headless to run without one\n";
        return false;
    }
    if (!holdDataFolder(dataDir, start.config.language)) return false;
    start.config.storePath = storeFile(dataDir);
    // Written only with a script or --out: a player's session prints nothing.
    out_ = &openOutput(options_, file_);

    if (!openWindow(scene::game().windowTitle(start.config.language))) return false;
    renderer_.emplace();
    const engine::sdl::Size frame = window_->frame();
    start.config.screenWidth = frame.width;
    start.config.screenHeight = frame.height;
    rt_ = setUpGame(start, std::move(platformOwner_));
    audio_.emplace();
    rt_->setAudio(&*audio_);
    pump_.emplace(rt_->input(), *platform_, frame.width, frame.height);
    pump_->setLetterbox(window_->pointerLetterbox());
    // No ad is drawn, so nobody can close an interstitial: it closes by itself, as a watched one would.
    rt_->ads().setCloseDelay(std::chrono::seconds(2));
    output_.emplace(*rt_, script_, *out_);
    rt_->start();
    return true;
}

bool WindowedRun::holdDataFolder(const std::string& dataDir, const std::string& language) {
    try {
        folder_.emplace(dataDir);
    } catch (const FolderInUse& e) {
        // The line first: the box waits for the player.
        std::cerr << "pistol-range: " << engine::printable(e.what()) << std::endl;
        engine::sdl::tellInABox(scene::game().windowTitle(language), e.what());
        return false;
    }
    return true;
}

bool WindowedRun::openWindow(const std::string& title) {
    engine::sdl::WindowSettings ws;
    ws.title = title;
    ws.width = options_.width;
    ws.height = options_.height;
    ws.sizeGiven = options_.sizeGiven;
    ws.fitScreen = true;
    ws.fullscreen = options_.fullscreen;
    std::string error;
    window_ = engine::sdl::GlWindow::open(ws, error);
    if (!window_) {
        std::cerr << "pistol-range: no window: " << error << "\n";
        return false;
    }
    const engine::sdl::Size frame = window_->frame();
    if (window_->sizeReduced())
        std::cerr << "pistol-range: --size " << options_.width << "x" << options_.height
                  << " does not fit the screen; the window opens at " << frame.width << "x" << frame.height << "\n";
    window_->setIcon(scene::game().windowIcon());
    return true;
}

void WindowedRun::play() {
    engine::Runtime& rt = *rt_;
    // A script or --frames ends the run after its last frame; otherwise the player ends it.
    const long lastFrame = options_.frames.value_or(script_.events.empty() ? 0 : std::max(1L, script_.lastFrame()));
    ScriptFeeder feeder(script_, rt);
    float scriptDt = options_.dt;
    engine::SteadyClock clock;
    engine::FrameLoop loop(rt, clock, engine::FramePacer(window_->refreshRate(), window_->vsyncSet()));
    bool uploaded = false;
    for (long f = 1;;) {
        // Away, as a phone's app in the background: nothing steps or draws, and the loop sleeps in the
        // wait for the window system's news.
        if (!engine::sdl::takeEvents(loop, *window_, *pump_, kAwayWaitMs)) break;
        if (loop.paused()) continue;
        pump_->update();
        auto events = feeder.feed(f, scriptDt);
        loop.step();
        output_->frameDone(f, events);
        renderer_->render(rt, window_->letterbox());
        if (rt.quitRequested || platform_->quitRequested || (lastFrame > 0 && f >= lastFrame)) break;
        window_->present();
        // Behind the splash, a little each frame, the rest of the content goes to the GPU, so that no
        // later frame (a series' start, the results panel) stalls on its first showing.
        if (f > 1 && !uploaded) uploaded = renderer_->upload(rt, kUploadPerFrame);
        loop.presented();
        ++f;
    }
}

int WindowedRun::finish() {
    const bool scripted = !options_.script.empty() || !options_.out.empty();
    if (scripted) output_->finish();
    if (options_.screenshot.empty()) return 0;
    // The frame at its own size, whatever the window's is now.
    std::vector<std::uint32_t> pixels;
    std::string error;
    if (!engine::sdl::renderFrame(*renderer_, *rt_, pixels, error) ||
        !engine::sdl::savePng(options_.screenshot, pixels, rt_->screenWidth(), rt_->screenHeight(), error)) {
        std::cerr << "pistol-range: " << engine::printable("no screenshot: " + error) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int runWindowed(const Options& options, const Script& script) {
    WindowedRun run(options, script);
    if (!run.setUp()) return 1;
    run.play();
    return run.finish();
}

}  // namespace app
