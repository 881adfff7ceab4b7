// The frame step of the whole game scene (every behaviour, headless) against an empty frame loop.
#include <benchmark/benchmark.h>

#include "engine/runtime.h"
#include "scene/game_scene.h"

static void FrameStepOfTheWholeScene(benchmark::State& state) {
    engine::RuntimeConfig config;
    config.classInits = scene::classInitialisers();
    engine::Runtime rt(config);
    scene::buildGame(rt);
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
