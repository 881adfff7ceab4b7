#include "engine/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/file_address.h"

namespace engine {

namespace {

constexpr std::chrono::milliseconds kSaveLockWait{250};

bool damagedCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// SQLite's reports may run over several lines; a message here keeps to one.
std::string oneLine(std::string s) {
    std::replace_if(
        s.begin(), s.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    if (s.size() > 200) s = s.substr(0, 200) + "...";
    return s;
}

// Renames without ever replacing what `to` names; false with errno set when it cannot.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a hard link refuses a taken name just the same.
    if (link(from.c_str(), to.c_str()) != 0) return false;
    if (unlink(from.c_str()) == 0) return true;
    const int e = errno;
    unlink(to.c_str());
    errno = e;
    return false;
}

const char* const kSideFiles[] = {"-wal", "-journal"};

}  // namespace

KeyValueStore::KeyValueStore(const std::string& path, std::chrono::milliseconds lockWait)
    : path_(path), lockWait_(lockWait) {
    if (!path_.empty()) {
        openFile();
        return;
    }
    if (connect(":memory:", SQLITE_OPEN_READWRITE) || readAll() || prepareWrites())
        throw std::runtime_error("cannot open an in-memory store");
}

KeyValueStore::~KeyValueStore() {
    dirty_ = !pending_.empty();
    save(lockWait_);
    close();
}

void KeyValueStore::openFile() {
    const bool existed = exists(path_);
    const Fault rw = connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Fault f = rw ? rw : readAll();
    if (f.kind == Fault::Damaged) return moveAside(f);
    if (!f) {
        if (readOnly_) {
            warnOnce("pistol-range: cannot write " + path_ +
                     " (it is read-only); playing on with what it holds, changes are not kept until it can be written");
        } else if (Fault w = prepareWrites()) {
            warnOnce("pistol-range: cannot write " + path_ + " (" + w.reason +
                     "); playing on with what it holds, changes are not kept until it can be written");
        }
        return;
    }

    // Not damaged: the file stays where it is, and what can be read of it is read.
    const int primary = f.code & 0xff;
    Fault ro = f;
    if (existed && primary != SQLITE_BUSY && primary != SQLITE_LOCKED) {
        ro = connect(path_, SQLITE_OPEN_READONLY);
        if (!ro) ro = readAll();
        // A read-only folder cannot take the side files that reading a WAL store needs. Nobody can be
        // writing the file there, so it is read as it lies; its verdict never moves it aside.
        if (ro && ((ro.code & 0xff) == SQLITE_CANTOPEN || (ro.code & 0xff) == SQLITE_READONLY)) {
            ro = connect(fileAddress(path_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            if (!ro) ro = readAll();
            if (ro) ro.kind = Fault::Other;
        }
    }
    if (ro.kind == Fault::Damaged) return moveAside(ro);
    if (!ro) {
        readOnly_ = true;
        warnOnce("pistol-range: cannot write " + path_ + " (" + f.reason +
                 "); playing on with what it holds, changes are not kept until it can be written");
        return;
    }
    close();
    values_.clear();
    if (!existed) {
        // Nothing to lose: the next save tries to make it.
        warnOnce("pistol-range: cannot create " + path_ + " (" + f.reason +
                 "); changes are not kept until it can be made");
        return;
    }
    // Unread, the file must not be written either: a save would put the defaults over its records.
    detached_ = true;
    say("pistol-range: cannot read " + path_ + " (" + f.reason +
        "); it is left as it is, and this run plays with the defaults and keeps no changes");
}

KeyValueStore::Fault KeyValueStore::fault(sqlite3* db, int rc) {
    int code = rc;
    if (db) {
        const int ext = sqlite3_extended_errcode(db);
        if (rc == SQLITE_OK || (ext & 0xff) == (rc & 0xff)) code = ext;
    }
    Fault f;
    f.code = code;
    f.kind = damagedCode(code) ? Fault::Damaged : Fault::Other;
    f.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // "unable to open database file" alone does not say why.
    const int primary = code & 0xff;
    if (db && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && sqlite3_system_errno(db) != 0)
        f.reason += std::string(": ") + std::strerror(sqlite3_system_errno(db));
    f.reason = oneLine(f.reason);
    return f;
}

KeyValueStore::Fault KeyValueStore::openHandle(const std::string& name, int flags, sqlite3*& db) const {
    db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        Fault f = fault(db, rc);
        sqlite3_close(db);
        db = nullptr;
        return f;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(lockWait_.count()));
    return {};
}

KeyValueStore::Fault KeyValueStore::connect(const std::string& name, int flags) {
    close();
    if (Fault f = openHandle(name, flags, db_)) return f;
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    return {};
}

KeyValueStore::Fault KeyValueStore::readAll() {
    // One read transaction: the check and the rows see the same state of the file.
    if (int rc = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr); rc != SQLITE_OK) return fault(db_, rc);
    Fault f;
    sqlite3_stmt* s = nullptr;
    auto run = [&](const char* sql) {
        sqlite3_finalize(s);
        s = nullptr;
        const int rc = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
        if (rc != SQLITE_OK) f = fault(db_, rc);
        return rc == SQLITE_OK;
    };
    auto step = [&] {
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) f = fault(db_, rc);
        return rc == SQLITE_ROW;
    };

    // A damaged body can still open; the quick check reads every page.
    if (run("PRAGMA quick_check") && step()) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (!verdict || std::strcmp(verdict, "ok") != 0)
            f = {Fault::Damaged, "its quick check failed: " + oneLine(verdict ? verdict : "no verdict"),
                 SQLITE_CORRUPT};
    }
    hasTable_ = false;
    if (!f && run("SELECT 1 FROM sqlite_master WHERE name = 'kv'")) hasTable_ = step();
    if (!f && hasTable_) {
        // Another program's kv table without the key's uniqueness or these columns cannot be used.
        sqlite3_stmt* probe = nullptr;
        const int rc = sqlite3_prepare_v2(db_,
                                          "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                          -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) {
            f = fault(db_, rc);
            if ((f.code & 0xff) == SQLITE_ERROR) f = {Fault::Damaged, "its kv table cannot be used: " + f.reason, rc};
        }
    }
    if (!f && hasTable_ && run("SELECT key, value FROM kv")) {
        values_.clear();
        while (step()) {
            // Rows with a key that is not text can never match a key the game asks for: left alone.
            if (sqlite3_column_type(s, 0) != SQLITE_TEXT) continue;
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(s, 0)));
            switch (sqlite3_column_type(s, 1)) {
                case SQLITE_INTEGER:
                    values_[key] = static_cast<long long>(sqlite3_column_int64(s, 1));
                    break;
                case SQLITE_FLOAT:
                    values_[key] = sqlite3_column_double(s, 1);
                    break;
                default:
                    values_[key] = Unreadable{};
            }
        }
    }
    sqlite3_finalize(s);
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (f) values_.clear();
    return f;
}

KeyValueStore::Fault KeyValueStore::prepareWrites() {
    if (upsert_) return {};
    // WAL with normal sync keeps every commit atomic without an fsync per frame. Where WAL cannot be had
    // (another program holds the file, or the side file cannot be made), the rollback journal with full
    // syncs keeps them atomic too.
    std::string mode;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        if (const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) mode = m;
    sqlite3_finalize(s);
    sqlite3_exec(db_, mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    if (!hasTable_) {
        const int rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                                    nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fault(db_, rc);
        hasTable_ = true;
    }
    const int rc = sqlite3_prepare_v2(db_,
                                      "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                      -1, &upsert_, nullptr);
    return rc == SQLITE_OK ? Fault{} : fault(db_, rc);
}

void KeyValueStore::close(bool checkpoint) {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    // A damaged file is closed without a checkpoint, so nothing more is written into it.
    if (db_ && !checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    readOnly_ = false;
}

void KeyValueStore::moveAside(const Fault& why) {
    close(false);
    values_.clear();
    const std::string stamp = path_ + ".corrupt-" +
                              std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                 std::chrono::system_clock::now().time_since_epoch())
                                                 .count());
    // The first name that no earlier copy holds, with room for the side files beside it.
    std::string aside;
    int error = 0;
    for (int n = 1; n <= 1000; ++n) {
        const std::string name = n == 1 ? stamp : stamp + "-" + std::to_string(n);
        if (std::any_of(std::begin(kSideFiles), std::end(kSideFiles), [&](const char* s) { return exists(name + s); }))
            continue;
        if (renameNoReplace(path_, name)) {
            aside = name;
            break;
        }
        if (errno != EEXIST) {
            error = errno;
            break;
        }
    }
    if (aside.empty()) {
        detached_ = true;
        say("pistol-range: " + path_ + " is not a readable store (" + why.reason + ") and could not be moved aside (" +
            (error ? std::strerror(error) : "no free name") +
            "); it is left as it is, and this run plays with the defaults and keeps no changes");
        return;
    }
    movedAside_ = aside;
    // Its journal goes with it: left here, it would be played into the new store.
    bool cleared = true;
    for (const char* suffix : kSideFiles) {
        const std::string side = path_ + suffix;
        if (exists(side) && !renameNoReplace(side, aside + suffix)) cleared = unlink(side.c_str()) == 0 && cleared;
    }
    std::error_code ec;
    std::filesystem::remove(path_ + "-shm", ec);  // only an index of the journal, made anew
    if (!cleared) {
        detached_ = true;
        say("pistol-range: " + path_ + " was not a readable store (" + why.reason + "); moved it to " + aside +
            ", but could not clear its journal, so this run plays with the defaults and keeps no changes");
        return;
    }
    say("pistol-range: " + path_ + " was not a readable store (" + why.reason + "); moved it to " + aside +
        " and started a new one");
    startNew();
}

void KeyValueStore::startNew() {
    Fault f = connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!f) f = readAll();
    if (!f && !readOnly_) f = prepareWrites();
    if (!f && !readOnly_) return;
    close();
    values_.clear();
    if (f.kind == Fault::Damaged) detached_ = true;  // the folder changed under us: touch nothing more
    warnOnce("pistol-range: could not create " + path_ + (f ? " (" + f.reason + ")" : "") +
             "; changes are not kept until it can be made");
}

bool KeyValueStore::has(const std::string& key) const { return values_.count(key) != 0; }

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<long long>(it->second)) return fallback;
    return static_cast<int>(std::get<long long>(it->second));
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<double>(it->second)) return fallback;
    // A stored double beyond the float range becomes an infinity instead of an undefined conversion.
    const double v = std::get<double>(it->second);
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

void KeyValueStore::write(const std::string& key, const Value& v) {
    std::visit([&](auto x) { values_[key] = x; }, v);
    pending_[key] = v;
    dirty_ = true;
}

void KeyValueStore::setInt(const std::string& key, int value) { write(key, static_cast<long long>(value)); }
void KeyValueStore::setFloat(const std::string& key, float value) { write(key, static_cast<double>(value)); }

void KeyValueStore::commit() { save(std::min(lockWait_, kSaveLockWait)); }

void KeyValueStore::save(std::chrono::milliseconds wait) {
    // A failed save is tried again with the next save, not in every frame.
    if (!dirty_) return;
    dirty_ = false;
    if (detached_ || pending_.empty()) return;
    const Fault f = land(wait);
    if (!f) {
        pending_.clear();
        warned_ = false;
        return;
    }
    if (f.kind == Fault::Damaged) {
        detached_ = true;
        say("pistol-range: could not save to " + path_ + " (" + f.reason +
            "): the file is damaged, and this run keeps no more changes");
        return;
    }
    warnOnce("pistol-range: could not save to " + path_ + " (" + f.reason +
             "); changes are kept in memory and tried again at the next save");
}

KeyValueStore::Fault KeyValueStore::land(std::chrono::milliseconds wait) {
    if (db_ && !readOnly_) return writePending(wait);
    // The connection that reads stays until one that can write has landed a save.
    sqlite3* reader = db_;
    const bool hadTable = hasTable_;
    sqlite3* rw = nullptr;
    if (Fault f = openHandle(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rw)) return f;
    Fault f;
    if (sqlite3_db_readonly(rw, "main") == 1) {
        f = {Fault::Other, "it is read-only", SQLITE_READONLY};
    } else {
        db_ = rw;
        hasTable_ = false;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE name = 'kv'", -1, &s, nullptr) == SQLITE_OK)
            hasTable_ = sqlite3_step(s) == SQLITE_ROW;
        sqlite3_finalize(s);
        f = writePending(wait);
    }
    if (f) {
        sqlite3_finalize(upsert_);
        upsert_ = nullptr;
        sqlite3_close(rw);
        db_ = reader;
        hasTable_ = hadTable;
        return f;
    }
    if (reader) sqlite3_close(reader);
    readOnly_ = false;
    return {};
}

KeyValueStore::Fault KeyValueStore::writePending(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
    if (Fault f = prepareWrites()) return f;
    if (int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return fault(db_, rc);
    Fault f;
    for (const auto& [key, value] : pending_) {
        sqlite3_reset(upsert_);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (std::holds_alternative<long long>(value))
            sqlite3_bind_int64(upsert_, 2, std::get<long long>(value));
        else
            sqlite3_bind_double(upsert_, 2, std::get<double>(value));
        if (int rc = sqlite3_step(upsert_); rc != SQLITE_DONE) {
            f = fault(db_, rc);
            break;
        }
    }
    sqlite3_reset(upsert_);
    if (!f)
        if (int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK) f = fault(db_, rc);
    if (f && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return f;
}

std::map<std::string, KeyValueStore::Value> KeyValueStore::entries() {
    std::map<std::string, Value> out;
    sqlite3_stmt* all = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &all, nullptr) != SQLITE_OK) return out;
    while (sqlite3_step(all) == SQLITE_ROW) {
        if (sqlite3_column_type(all, 0) != SQLITE_TEXT) continue;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(all, 0)));
        const int type = sqlite3_column_type(all, 1);
        if (type == SQLITE_INTEGER)
            out[key] = static_cast<long long>(sqlite3_column_int64(all, 1));
        else if (type == SQLITE_FLOAT)
            out[key] = sqlite3_column_double(all, 1);
    }
    sqlite3_finalize(all);
    return out;
}

void KeyValueStore::say(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void KeyValueStore::warnOnce(const std::string& line) {
    if (!warned_) say(line);
    warned_ = true;
}

}  // namespace engine
