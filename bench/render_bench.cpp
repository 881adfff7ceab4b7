// One rendered frame of the whole scene at 1280x768 offscreen against a frame that only clears and
// presents. Each waits for the GPU, so the time is the frame's, not the queue's.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/runtime.h"
#include "engine/sdl/gl_window.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/text_metrics.h"
#include "scene/game_scene.h"

namespace {
struct Offscreen {
    std::unique_ptr<engine::sdl::GlWindow> window;
    std::string error;
    Offscreen() {
        engine::sdl::preferOffscreenVideo();
        engine::sdl::WindowSettings s;
        s.hidden = true;
        s.vsync = false;
        window = engine::sdl::GlWindow::open(s, error);
    }
};
}  // namespace

static void RenderedFrame(benchmark::State& state) {
    Offscreen gl;
    if (!gl.window) return state.SkipWithError(gl.error.c_str());
    engine::Runtime rt;
    engine::sdl::FontTextMeasurer fonts;
    rt.setTextMeasurer(&fonts);
    scene::buildGame(rt);
    rt.start();
    rt.frame(1.0f / 60.0f);
    engine::sdl::Renderer renderer;
    renderer.render(rt, gl.window->width(), gl.window->height());  // uploads the content once
    gl.window->waitForGpu();
    for (auto _ : state) {
        renderer.render(rt, gl.window->width(), gl.window->height());
        gl.window->present();
        gl.window->waitForGpu();
    }
    state.counters["msaa"] = gl.window->multisampled() ? 4 : 1;
}
BENCHMARK(RenderedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

static void ClearAndPresent(benchmark::State& state) {
    Offscreen gl;
    if (!gl.window) return state.SkipWithError(gl.error.c_str());
    engine::sdl::Renderer renderer;
    for (auto _ : state) {
        renderer.clear(gl.window->width(), gl.window->height());
        gl.window->present();
        gl.window->waitForGpu();
    }
}
BENCHMARK(ClearAndPresent)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
