// One shot's ray cast into the range, as the shot resolution casts it, against the same cast into a scene
// of one box: what the room's many shapes add to a single test.
#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "engine/runtime.h"

namespace {
// The shot from the eye, a little right of and above the paper target's ten.
void castTheShot(benchmark::State& state, engine::Runtime& rt) {
    const engine::Vec3 from{0, 1.6f, -1}, dir = glm::normalize(engine::Vec3(0.05f, 0.02f, 1));
    engine::RayHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt.raycast(from, dir, 35, hit));
        benchmark::DoNotOptimize(hit.point);
    }
}
}  // namespace

static void RayCastIntoTheRoom(benchmark::State& state) {
    const auto run = app::setUpGame({});
    engine::Runtime& rt = *run;
    rt.start();
    rt.frame(1.0f / 60.0f);
    castTheShot(state, rt);
}
BENCHMARK(RayCastIntoTheRoom);

static void RayCastIntoOneBox(benchmark::State& state) {
    engine::Runtime rt;
    engine::GameObject& wall = rt.scene().create("wall");
    wall.localPosition = {0, 1.6f, 15};
    engine::Collider c;
    c.size = {5, 4, 0.2f};  // as wide as the range, so the shot hits it
    wall.addCollider(c);
    rt.start();
    castTheShot(state, rt);
}
BENCHMARK(RayCastIntoOneBox);

BENCHMARK_MAIN();
