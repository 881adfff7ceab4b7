// One save of all 329 entries (9 settings and 320 records) against one empty transaction, both on a
// store file as the game keeps it; and the opening of such a store, with its quick check and the
// reading of every entry, as the game does once at start-up.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/store.h"

namespace {
std::string freshStore(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("pistol-range-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / name;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    return file.string();
}
}  // namespace

static void SaveOf329Entries(benchmark::State& state) {
    engine::KeyValueStore store(freshStore("save.sqlite"));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 9; ++i) store.setInt("setting" + std::to_string(i), round);
        for (int i = 0; i < 160; ++i) {
            store.setInt("ochki_" + std::to_string(i), round);
            store.setFloat("time_" + std::to_string(i), static_cast<float>(round) * 0.5f);
        }
        store.commit();
    }
}
BENCHMARK(SaveOf329Entries);

static void OpenOf329Entries(benchmark::State& state) {
    const std::string file = freshStore("open.sqlite");
    {
        engine::KeyValueStore store(file);
        for (int i = 0; i < 169; ++i) store.setInt("ochki_" + std::to_string(i), i);
        for (int i = 0; i < 160; ++i) store.setFloat("time_" + std::to_string(i), 0.5f);
    }
    for (auto _ : state) {
        engine::KeyValueStore store(file);
        benchmark::DoNotOptimize(store.has("ochki_0"));
    }
}
BENCHMARK(OpenOf329Entries);

static void EmptyTransaction(benchmark::State& state) {
    std::string file = freshStore("empty.sqlite");
    { engine::KeyValueStore made(file); }  // the same schema and journal mode
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}
BENCHMARK(EmptyTransaction);

BENCHMARK_MAIN();
