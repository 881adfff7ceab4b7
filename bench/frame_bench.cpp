// The frame step of the whole game scene (every behaviour, headless) against an empty frame loop.
#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "engine/runtime.h"

static void FrameStepOfTheWholeScene(benchmark::State& state) {
    const auto run = app::setUpGame({});
    engine::Runtime& rt = *run;
    rt.start();
    for (int i = 0; i < 120; ++i) rt.frame(1.0f / 60.0f);  // past the first frames' one-off work
    for (auto _ : state) rt.frame(1.0f / 60.0f);
}
BENCHMARK(FrameStepOfTheWholeScene);

static void EmptyFrameLoop(benchmark::State& state) {
    engine::Runtime rt;
    rt.start();
    for (auto _ : state) rt.frame(1.0f / 60.0f);
}
BENCHMARK(EmptyFrameLoop);

BENCHMARK_MAIN();
