// One rendered frame of the whole scene at 1280x768 offscreen against a frame that only clears and
// presents. Each waits for the GPU, so the time is the frame's, not the queue's.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/sdl/renderer.h"
#include "rendered_game.h"

// The moment of play shown: 0 the splash, 1 the menu, 2 a series with the pistol raised.
static void advanceTo(engine::Runtime& rt, int moment) {
    const float dt = 1.0f / 60.0f;
    rt.frame(dt);
    if (moment == 0) return;
    for (int i = 0; i < 300; ++i) rt.frame(dt);
    if (moment == 1) return;
    engine::GameObject* start = rt.scene().find("menyPlay");
    auto r = start ? rt.screenRect(*start) : std::nullopt;
    if (!r) return;
    const engine::Vec2 center{r->x + r->width / 2, r->y + r->height / 2};
    rt.input().touchDown(0, center);
    rt.frame(dt);
    rt.input().touchUp(0, center);
    for (int i = 0; i < 120; ++i) rt.frame(dt);
}

static void RenderedFrame(benchmark::State& state) {
    std::string error;
    const auto window = bench::openOffscreen(error);
    if (!window) return state.SkipWithError(error.c_str());
    bench::RenderedGame game;
    engine::Runtime& rt = game.rt;
    advanceTo(rt, static_cast<int>(state.range(0)));
    engine::sdl::Renderer renderer;
    renderer.render(rt, window->width(), window->height());  // uploads the content once
    window->waitForGpu();
    for (auto _ : state) {
        renderer.render(rt, window->width(), window->height());
        window->present();
        window->waitForGpu();
    }
    state.counters["msaa"] = window->multisampled() ? 4 : 1;
}
BENCHMARK(RenderedFrame)->ArgName("moment")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

static void ClearAndPresent(benchmark::State& state) {
    std::string error;
    const auto window = bench::openOffscreen(error);
    if (!window) return state.SkipWithError(error.c_str());
    engine::sdl::Renderer renderer;
    for (auto _ : state) {
        renderer.clear(window->width(), window->height());
        window->present();
        window->waitForGpu();
    }
}
BENCHMARK(ClearAndPresent)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
