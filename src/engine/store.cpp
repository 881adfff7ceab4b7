#include "engine/store.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {
bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
}  // namespace

KeyValueStore::KeyValueStore(const std::string& path) {
    if (open(path)) return;
    close();
    std::string aside = path + ".corrupt-" +
                        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count());
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix, ec);
    movedAside_ = aside;
    std::fprintf(stderr, "pistol-range: %s was not a readable store; moved it to %s and started a new one\n",
                 path.c_str(), aside.c_str());
    if (!open(path)) {
        close();
        std::fprintf(stderr, "pistol-range: could not create %s; settings are kept in memory this run\n",
                     path.c_str());
        if (!open("")) throw std::runtime_error("cannot open an in-memory store");
    }
}

KeyValueStore::~KeyValueStore() {
    commit();
    close();
}

bool KeyValueStore::open(const std::string& path) {
    const std::string file = path.empty() ? ":memory:" : path;
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    // WAL with normal sync keeps every commit atomic without an fsync per frame.
    if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL")) return false;
    if (!exec(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)")) return false;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &select_, nullptr) != SQLITE_OK)
        return false;
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &upsert_, nullptr) != SQLITE_OK)
        return false;
    // A file with a damaged body can still open; reading it through proves it.
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "SELECT count(*) FROM kv", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW;
    sqlite3_finalize(check);
    return ok;
}

void KeyValueStore::close() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    select_ = upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    inTransaction_ = false;
}

sqlite3_stmt* KeyValueStore::lookup(const std::string& key) {
    sqlite3_reset(select_);
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(select_) == SQLITE_ROW ? select_ : nullptr;
}

bool KeyValueStore::has(const std::string& key) { return lookup(key) != nullptr; }

int KeyValueStore::getInt(const std::string& key, int fallback) {
    sqlite3_stmt* s = lookup(key);
    if (!s || sqlite3_column_type(s, 0) != SQLITE_INTEGER) return fallback;
    return static_cast<int>(sqlite3_column_int64(s, 0));
}

float KeyValueStore::getFloat(const std::string& key, float fallback) {
    sqlite3_stmt* s = lookup(key);
    if (!s || sqlite3_column_type(s, 0) != SQLITE_FLOAT) return fallback;
    // A stored double beyond the float range becomes an infinity instead of an undefined conversion.
    const double v = sqlite3_column_double(s, 0);
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

void KeyValueStore::begin() {
    if (!inTransaction_) inTransaction_ = exec(db_, "BEGIN");
}

void KeyValueStore::write(const std::string& key, const Value& v) {
    begin();
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (std::holds_alternative<long long>(v))
        sqlite3_bind_int64(upsert_, 2, std::get<long long>(v));
    else
        sqlite3_bind_double(upsert_, 2, std::get<double>(v));
    if (sqlite3_step(upsert_) != SQLITE_DONE)
        std::fprintf(stderr, "pistol-range: could not store %s: %s\n", key.c_str(), sqlite3_errmsg(db_));
}

void KeyValueStore::setInt(const std::string& key, int value) { write(key, static_cast<long long>(value)); }
void KeyValueStore::setFloat(const std::string& key, float value) { write(key, static_cast<double>(value)); }

void KeyValueStore::commit() {
    if (!inTransaction_) return;
    sqlite3_reset(select_);
    sqlite3_reset(upsert_);
    if (!exec(db_, "COMMIT")) {
        std::fprintf(stderr, "pistol-range: could not save: %s\n", sqlite3_errmsg(db_));
        exec(db_, "ROLLBACK");
    }
    inTransaction_ = false;
}

std::map<std::string, KeyValueStore::Value> KeyValueStore::entries() {
    std::map<std::string, Value> out;
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &all, nullptr) != SQLITE_OK) return out;
    while (sqlite3_step(all) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)));
        if (sqlite3_column_type(all, 1) == SQLITE_INTEGER)
            out[key] = static_cast<long long>(sqlite3_column_int64(all, 1));
        else
            out[key] = sqlite3_column_double(all, 1);
    }
    sqlite3_finalize(all);
    return out;
}

}  // namespace engine
