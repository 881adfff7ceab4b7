// Start-up of the real program to its first presented frame: a whole run of two frames (the first is
// presented, the second ends the run) under the offscreen video driver, shutdown included, so the
// figure is an upper bound. Also reports the run's peak memory; beside it, the program started only to print
// its usage, which is what a process, its libraries and their loading cost before the game does anything.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
// The run's peak resident memory in MB, or a negative number when it could not be started.
double runOnce(bool shaderCache, bool game = true) {
    static const std::string dataDir = [] {
        auto dir = std::filesystem::temp_directory_path() / ("pistol-range-start-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("SDL_VIDEODRIVER=", 0) != 0 && v.rfind("SDL_AUDIODRIVER=", 0) != 0 &&
            v.rfind("MESA_SHADER_CACHE_DISABLE=", 0) != 0)
            env.push_back(v);
    }
    env.emplace_back("SDL_VIDEODRIVER=offscreen");
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    if (!shaderCache) env.emplace_back("MESA_SHADER_CACHE_DISABLE=true");
    std::vector<std::string> args = {PR_GAME_BINARY, "--frames", "2", "--data-dir", dataDir};
    if (!game) args = {PR_GAME_BINARY, "--help"};

    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&io);
    if (failed) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void startUp(benchmark::State& state, bool shaderCache, bool game = true) {
    double peak = 0;
    for (auto _ : state) {
        double mb = runOnce(shaderCache, game);
        if (mb < 0) {
            state.SkipWithError("the program did not run to its end");
            return;
        }
        peak = std::max(peak, mb);
    }
    state.counters["peak_MB"] = peak;
}
}  // namespace

// The driver keeps compiled shaders on disk, so every start but the very first finds them there.
static void StartUpToFirstPresentedFrame(benchmark::State& state) { startUp(state, true); }
BENCHMARK(StartUpToFirstPresentedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// As on a fresh machine: every shader compiled afresh.
static void StartUpWithoutShaderCache(benchmark::State& state) { startUp(state, false); }
BENCHMARK(StartUpWithoutShaderCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

static void StartOfTheProgramAlone(benchmark::State& state) { startUp(state, true, false); }
BENCHMARK(StartOfTheProgramAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

BENCHMARK_MAIN();
