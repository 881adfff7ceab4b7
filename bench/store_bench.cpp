// One save of all 329 entries (9 settings and 320 records), all changed, and one with a single change, as
// a tap makes, against one empty transaction, all on a store file as the game keeps it; the opening of such a store,
// with its integrity check and the reading of every entry, as the game does once at start-up; and that check beside the
// quicker one it replaced.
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

// A save as a tap on a setting makes it: the game writes all 329 entries again, and one has changed.
static void SaveOfATap(benchmark::State& state) {
    engine::KeyValueStore store(freshStore("tap.sqlite"));
    int round = 0;
    for (auto _ : state) {
        ++round;
        store.setInt("setting0", round);
        for (int i = 1; i < 9; ++i) store.setInt("setting" + std::to_string(i), 1);
        for (int i = 0; i < 160; ++i) {
            store.setInt("ochki_" + std::to_string(i), i);
            store.setFloat("time_" + std::to_string(i), 0.5f);
        }
        store.commit();
    }
}
BENCHMARK(SaveOfATap);

// A store of the game's 329 entries, closed.
std::string storeOf329(const char* name) {
    const std::string file = freshStore(name);
    engine::KeyValueStore store(file);
    for (int i = 0; i < 169; ++i) store.setInt("ochki_" + std::to_string(i), i);
    for (int i = 0; i < 160; ++i) store.setFloat("time_" + std::to_string(i), 0.5f);
    return file;
}

static void OpenOf329Entries(benchmark::State& state) {
    const std::string file = storeOf329("open.sqlite");
    for (auto _ : state) {
        engine::KeyValueStore store(file);
        benchmark::DoNotOptimize(store.has("ochki_0"));
    }
}
BENCHMARK(OpenOf329Entries);

// The same open of a store that holds no entry: what the check and the reading of 329 add.
static void OpenOfAnEmptyStore(benchmark::State& state) {
    const std::string file = freshStore("open-empty.sqlite");
    { engine::KeyValueStore made(file); }
    for (auto _ : state) {
        engine::KeyValueStore store(file);
        benchmark::DoNotOptimize(store.has("ochki_0"));
    }
}
BENCHMARK(OpenOfAnEmptyStore);

// One check of the file on an open connection, each in its own read transaction as at start-up.
void check(benchmark::State& state, const char* pragma) {
    const std::string file = storeOf329("check.sqlite");
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}
static void IntegrityCheckOf329Entries(benchmark::State& state) { check(state, "PRAGMA integrity_check"); }
BENCHMARK(IntegrityCheckOf329Entries);
static void QuickCheckOf329Entries(benchmark::State& state) { check(state, "PRAGMA quick_check"); }
BENCHMARK(QuickCheckOf329Entries);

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
