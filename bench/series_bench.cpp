// A whole 15-shot series of each of the eight exercises, as a player shoots it, rendered offscreen at
// 1280x768: every frame's time from its step to the GPU's end, and the CPU time the process spends per
// frame (the software renderer's threads included). The frames counted run from the start button's press
// to the results panel.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <vector>

#include "app/script.h"
#include "app/script_feeder.h"
#include "engine/sdl/renderer.h"
#include "rendered_game.h"

namespace {
constexpr int kChoose = 280;     // past the splash
constexpr int kStart = 320;      // the chosen target has risen by then
constexpr int kFirstShot = 440;  // the pistol is up
constexpr int kShotEvery = 40;
constexpr int kAfter = 100;  // the results panel waits a second, then shows

// Shots fired on the stick's release, aimed a little differently each time so that some hit.
std::string series(int exercise, int& lastFrame) {
    std::ostringstream s;
    s << "@" << kChoose << " tap menyMishen" << exercise << "\n@" << kStart << " tap menyPlay\n";
    int release = kFirstShot;
    for (int i = 0; i < 15; ++i, release += kShotEvery) {
        const float x = 0.8f + 0.01f * static_cast<float>(i % 5 - 2), y = 0.3f + 0.01f * static_cast<float>(i % 3);
        s << "@" << release - 20 << " pointer-down " << x << " " << y << "\n";
        s << "@" << release << " pointer-up " << x << " " << y << "\n";
    }
    lastFrame = release + kAfter;
    return s.str();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}
}  // namespace

static void WholeSeries(benchmark::State& state) {
    std::string error;
    const auto window = bench::openOffscreen(error);
    if (!window) return state.SkipWithError(error.c_str());

    const int exercise = static_cast<int>(state.range(0));
    int last = 0;
    std::istringstream text(series(exercise, last));
    const app::Script script = app::parseScript(text);
    std::vector<double> frameMs;
    double cpu = 0;
    for (auto _ : state) {
        bench::RenderedGame game;
        engine::Runtime& rt = game.rt;
        engine::sdl::Renderer renderer;
        renderer.upload(rt);  // as the window does behind the splash
        app::ScriptFeeder feeder(script, rt);
        float dt = 1.0f / 60.0f;
        frameMs.clear();
        double cpuBefore = 0;
        for (int f = 1; f <= last; ++f) {
            if (f == kStart) cpuBefore = cpuSeconds();
            const auto begin = std::chrono::steady_clock::now();
            feeder.feed(f, dt);
            rt.frame(dt);
            renderer.render(rt, window->width(), window->height());
            window->present();
            window->waitForGpu();
            if (f >= kStart)
                frameMs.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
        cpu = (cpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(frameMs.size());
    }
    state.counters["median_ms"] = percentile(frameMs, 0.5);
    state.counters["p99_ms"] = percentile(frameMs, 0.99);
    state.counters["worst_ms"] = *std::max_element(frameMs.begin(), frameMs.end());
    state.counters["cpu_ms_per_frame"] = cpu;
    state.counters["frames"] = static_cast<double>(frameMs.size());
}
BENCHMARK(WholeSeries)
    ->ArgName("exercise")
    ->DenseRange(1, 8)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
