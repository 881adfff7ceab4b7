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
#include <vector>

#include "engine/file_address.h"
#include "engine/printable.h"

namespace engine {

namespace {

constexpr std::chrono::milliseconds kSaveLockWait{250};
// The log is copied into the file once it holds 64 KB, and cut back to that when it starts over (SQLite's
// own default lets it grow to 4 MB, which a nearly full disk cannot take). Each copy costs a sync, so not
// after every save; a save that finds the disk full copies and cuts it at once (writePending).
constexpr int kCheckpointPages = 16;
constexpr int kLogBytes = 64 * 1024;

int primary(int code) { return code & 0xff; }

bool damagedCode(int code) { return primary(code) == SQLITE_CORRUPT || primary(code) == SQLITE_NOTADB; }

// Reading a WAL store needs a -shm beside it, which a read-only folder or a full disk cannot take.
bool wantsSideFile(int code) {
    const int p = primary(code);
    return p == SQLITE_CANTOPEN || p == SQLITE_READONLY || p == SQLITE_IOERR || p == SQLITE_FULL;
}

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// What a path is, through links, when it is there and no plain file (a folder too unless `folderIsFine`);
// null otherwise. SQLite would wait for ever on a FIFO and read a device without end.
const char* oddKind(const std::string& path, bool folderIsFine) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return nullptr;
    if (S_ISDIR(st.st_mode)) return folderIsFine ? nullptr : "a folder";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "a device";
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

// SQLite's names ignore letter case, so a table made as "KV" is the kv table.
bool hasKvTable(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = 'kv' COLLATE NOCASE", -1, &s, nullptr) ==
        SQLITE_OK)
        found = sqlite3_step(s) == SQLITE_ROW;
    sqlite3_finalize(s);
    return found;
}

const char* const kUpsert =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

std::string counted(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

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

KeyValueStore::~KeyValueStore() { close(); }

void KeyValueStore::openFile() {
    std::vector<std::string> files{path_};
    for (const char* suffix : kSideFileSuffixes) files.push_back(path_ + suffix);
    for (const std::string& file : files) {
        // A side file that is a folder cannot be written, but hangs nothing: that case reads below.
        if (const char* kind = oddKind(file, file != path_)) {
            detached_ = true;
            say(file + " is " + kind +
                ", not a file; the store is left alone, and this run plays in memory and keeps no changes");
            return;
        }
    }
    const bool existed = exists(path_);
    const Fault rw = connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Fault f = rw ? rw : readAll();
    if (f.kind == Fault::Damaged) return moveAside(f, false);
    if (!f) {
        if (readOnly_) {
            warnOnce(path_ +
                     " cannot be written (it is read-only); playing on with what it holds, changes are not kept until "
                     "it can be written");
        } else if (Fault w = prepareWrites()) {
            warnOnce(path_ + " cannot be written (" + w.reason +
                     "); playing on with what it holds, changes are not kept until it can be written");
        }
        return;
    }

    // Not damaged: the file stays where it is, and what can be read of it is read.
    Fault ro = f;
    if (existed && primary(f.code) != SQLITE_BUSY && primary(f.code) != SQLITE_LOCKED) {
        ro = connect(path_, SQLITE_OPEN_READONLY);
        if (!ro) ro = readAll();
        if (ro && wantsSideFile(ro.code)) {
            closeHandle();
            ro = openAsItLies(db_);
            if (!ro) ro = readAll();
            if (ro && wantsSideFile(ro.code)) {
                // The last way: the file alone, its journals left out (a journal a read-only folder holds
                // cannot be rolled back).
                ro = connect(fileAddress(path_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
                if (!ro) ro = readAll();
            }
            // Read without SQLite's locks, a verdict never moves the file aside.
            if (ro) ro.kind = Fault::Other;
            readOnly_ = true;
        }
    }
    if (ro.kind == Fault::Damaged) return moveAside(ro, false);
    if (!ro) {
        readOnly_ = true;
        warnOnce(path_ + " cannot be written (" + f.reason +
                 "); playing on with what it holds, changes are not kept until it can be written");
        return;
    }
    closeHandle();
    values_.clear();
    known_.clear();
    if (!existed) {
        // Nothing to lose: the next save tries to make it.
        warnOnce("cannot create " + path_ + " (" + f.reason + "); changes are not kept until it can be made");
        return;
    }
    // Unread, the file must not be written either: a save would put the defaults over its records.
    detached_ = true;
    say("cannot read " + path_ + " (" + f.reason +
        "); it is left as it is, and this run plays with the defaults and keeps no changes, not even at a later "
        "save");
}

KeyValueStore::Fault KeyValueStore::fault(sqlite3* db, int rc) {
    int code = rc;
    if (db) {
        const int ext = sqlite3_extended_errcode(db);
        if (rc == SQLITE_OK || primary(ext) == primary(rc)) code = ext;
    }
    Fault f;
    f.code = code;
    f.kind = damagedCode(code) ? Fault::Damaged : Fault::Other;
    f.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // "unable to open database file" alone does not say why.
    if (db && (primary(code) == SQLITE_CANTOPEN || primary(code) == SQLITE_IOERR) && sqlite3_system_errno(db) != 0)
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

KeyValueStore::Fault KeyValueStore::openAsItLies(sqlite3*& db) const {
    // Without SQLite's locks and without a -shm: the exclusive locking mode keeps the log's index in
    // memory, so a WAL store reads whole, its log included, and no side file is made or changed. Only for
    // when no one writes the file: no other copy of the program uses its folder, and a connection that
    // takes locks could not read it.
    if (Fault f = openHandle(fileAddress(path_) + "?mode=ro&vfs=unix-none", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db))
        return f;
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    return {};
}

KeyValueStore::Fault KeyValueStore::connect(const std::string& name, int flags) {
    closeHandle();
    if (Fault f = openHandle(name, flags, db_)) return f;
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    return {};
}

KeyValueStore::Fault KeyValueStore::readRows(sqlite3* db, const std::function<void(std::string, Stored)>& take) {
    // The table itself, not its key's index: a damaged index still gives every row.
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM kv NOT INDEXED", -1, &s, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        // Rows with a key that is not text can never match a key the game asks for: left alone.
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) continue;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER:
                take(std::move(key), static_cast<long long>(sqlite3_column_int64(s, 1)));
                break;
            case SQLITE_FLOAT:
                take(std::move(key), sqlite3_column_double(s, 1));
                break;
            default:
                take(std::move(key), Unreadable{});
        }
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? Fault{} : fault(db, rc);
}

KeyValueStore::Fault KeyValueStore::readAll() {
    values_.clear();
    known_.clear();
    // One read transaction: the check and the rows see the same state of the file.
    if (int rc = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr); rc != SQLITE_OK) return fault(db_, rc);
    Fault f;
    sqlite3_stmt* s = nullptr;
    // A damaged body can still open. The integrity check reads every page and checks each index against
    // its table; the quicker check leaves the index out, and a damaged one breaks saves or doubles rows.
    if (int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &s, nullptr); rc != SQLITE_OK) {
        f = fault(db_, rc);
    } else if (rc = sqlite3_step(s); rc != SQLITE_ROW) {
        f = fault(db_, rc);
    } else {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (!verdict || std::strcmp(verdict, "ok") != 0)
            f = {Fault::Damaged, "its integrity check failed: " + oneLine(verdict ? verdict : "no verdict"),
                 SQLITE_CORRUPT};
    }
    sqlite3_finalize(s);
    // What a damaged file still gives is read too: it goes into the new store.
    const bool readable = !f || f.kind == Fault::Damaged;
    hasTable_ = readable && hasKvTable(db_);
    if (!f && hasTable_) {
        // Another program's kv table without the key's uniqueness or these columns cannot be used.
        sqlite3_stmt* probe = nullptr;
        const int rc = sqlite3_prepare_v2(db_, kUpsert, -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) {
            f = fault(db_, rc);
            if (primary(f.code) == SQLITE_ERROR) f = {Fault::Damaged, "its kv table cannot be used: " + f.reason, rc};
        }
    }
    if (readable && hasTable_) {
        const Fault rows = readRows(db_, [&](std::string key, Stored v) { values_[std::move(key)] = v; });
        if (!f) f = rows;
    }
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (f && f.kind != Fault::Damaged) values_.clear();
    known_ = values_;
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
    const std::string tuning = std::string(mode == "wal" ? "PRAGMA synchronous=NORMAL;" : "PRAGMA synchronous=FULL;") +
                               "PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages) +
                               ";PRAGMA journal_size_limit=" + std::to_string(kLogBytes);
    sqlite3_exec(db_, tuning.c_str(), nullptr, nullptr, nullptr);
    if (!hasTable_) {
        const int rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                                    nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fault(db_, rc);
        hasTable_ = true;
    }
    const int rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
    return rc == SQLITE_OK ? Fault{} : fault(db_, rc);
}

void KeyValueStore::closeHandle(bool checkpoint) {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    // A damaged file is closed without a checkpoint, so nothing more is written into it.
    if (db_ && !checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    readOnly_ = false;
}

int KeyValueStore::readableCount() const {
    return static_cast<int>(std::count_if(
        values_.begin(), values_.end(), [](const auto& kv) { return !std::holds_alternative<Unreadable>(kv.second); }));
}

void KeyValueStore::moveAside(const Fault& why, bool inASave) {
    closeHandle(false);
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
    const std::string what = path_ + (inASave ? " turned out damaged in a save (" : " is damaged (") + why.reason + ")";
    const std::string keeping =
        inASave ? "this run plays on with what it holds" : "this run plays with what could be read of it";
    if (aside.empty()) {
        detached_ = true;
        say(what + " and could not be moved aside (" + (error ? std::strerror(error) : "no free name") +
            "); it is left as it is, and " + keeping + " and keeps no changes");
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
        say(what + "; moved it to " + aside + ", but could not clear its journal, so " + keeping +
            " and keeps no changes");
        return;
    }
    const int held = readableCount();
    say(what + "; moved it to " + aside + " and started a new one" +
        (held == 0 ? std::string()
                   : " with the " + counted(static_cast<size_t>(held), "entry", "entries") +
                         (inASave ? " the game holds" : " that could be read")));
    startNew();
}

void KeyValueStore::startNew() {
    // What the game holds goes into the new store: every entry that could be read, and the run's changes.
    std::map<std::string, Stored> held = std::move(values_);
    Fault f = connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!f) f = readAll();
    if (!f && !readOnly_) f = prepareWrites();
    if (f) {
        closeHandle();
        known_.clear();
    }
    for (auto& [key, v] : held) {
        if (auto* i = std::get_if<long long>(&v)) write(key, *i);
        if (auto* d = std::get_if<double>(&v)) write(key, *d);
        values_[key] = v;
    }
    if (!f && !readOnly_) return;
    if (f.kind == Fault::Damaged) detached_ = true;  // the folder changed under us: touch nothing more
    warnOnce("could not create " + path_ + (f ? " (" + f.reason + ")" : "") +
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
    const Stored stored = std::visit([](auto x) { return Stored(x); }, v);
    values_[key] = stored;
    // A value the file already holds is no change: the game rewrites every entry in each save, and an
    // unchanged one would only grow the log.
    auto known = known_.find(key);
    if (known != known_.end() && known->second == stored) {
        pending_.erase(key);
        return;
    }
    pending_[key] = v;
    dirty_ = true;
}

void KeyValueStore::setInt(const std::string& key, int value) { write(key, static_cast<long long>(value)); }
void KeyValueStore::setFloat(const std::string& key, float value) { write(key, static_cast<double>(value)); }

void KeyValueStore::commit() { save(std::min(lockWait_, kSaveLockWait)); }

void KeyValueStore::close() {
    if (closed_) return;
    dirty_ = !pending_.empty();
    save(lockWait_);
    closed_ = true;
    closeHandle();
    if (pending_.empty()) return;
    bool precious = false;
    if (precious_.test)
        for (const auto& [key, value] : pending_) precious = precious || precious_.test(key, value);
    const size_t n = pending_.size();
    say(counted(n, "change", "changes") + " could not be saved to " + path_ + (n == 1 ? " and is" : " and are") +
        " lost" + (precious_.test ? (precious ? ", a " : ", no ") + precious_.name + " among them" : ""));
}

void KeyValueStore::save(std::chrono::milliseconds wait) {
    // A failed save is tried again with the next save, not in every frame.
    if (!dirty_) return;
    dirty_ = false;
    if (closed_ || detached_ || pending_.empty()) return;
    Fault f = land(wait);
    if (f.kind == Fault::Damaged) {
        moveAside(f, true);
        if (detached_) return;  // told
        f = land(wait);
        if (f.kind == Fault::Damaged) {
            detached_ = true;
            say("could not save to " + path_ + " (" + f.reason + "), a new store that turned out damaged too; this " +
                "run keeps no more changes");
            return;
        }
    }
    if (!f) {
        for (const auto& [key, value] : pending_) known_[key] = std::visit([](auto x) { return Stored(x); }, value);
        pending_.clear();
        if (warned_) say(path_ + " takes saves again; every change so far is in it");
        warned_ = false;
        return;
    }
    warnOnce("could not save to " + path_ + " (" + f.reason +
             "); changes are kept in memory and tried again at the next save");
}

KeyValueStore::Fault KeyValueStore::land(std::chrono::milliseconds wait) {
    if (db_ && !readOnly_) return writePending(wait);
    // A connection that only reads makes way for one that can write. (Its file descriptor is closed
    // first: closing it later would drop the locks the writer holds on the same file.)
    const bool hadTable = hasTable_;
    closeHandle();
    if (Fault f = connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return f;
    Fault f;
    if (readOnly_) {
        f = {Fault::Other, "it is read-only", SQLITE_READONLY};
    } else {
        hasTable_ = hasKvTable(db_);
        f = writePending(wait);
    }
    if (f) {
        closeHandle();
        hasTable_ = hadTable;
    }
    return f;
}

KeyValueStore::Fault KeyValueStore::writePending(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
    Fault f = writeOnce();
    if (primary(f.code) == SQLITE_FULL) {
        // The disk is full: the log, copied into the file and cut to nothing, may leave room for one more try.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        f = writeOnce();
    }
    return f;
}

KeyValueStore::Fault KeyValueStore::writeOnce() {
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

KeyValueStore::Listing KeyValueStore::listing() {
    Listing out;
    auto take = [&](std::string key, Stored v) {
        if (auto* i = std::get_if<long long>(&v))
            out.entries[std::move(key)] = *i;
        else if (auto* d = std::get_if<double>(&v))
            out.entries[std::move(key)] = *d;
    };
    auto read = [&](sqlite3* db) {
        // The schema read first: a file that is no database says so there.
        const int rc = sqlite3_exec(db, "BEGIN; SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
        const Fault f = rc != SQLITE_OK ? fault(db, rc) : hasKvTable(db) ? readRows(db, take) : Fault{};
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (f) {
            out.entries.clear();
            out.error = f.reason;
        }
    };
    if (db_) {
        read(db_);
    } else if (path_.empty()) {
        out.error = "the store was kept in memory and is closed";
    } else if (const char* kind = oddKind(path_, false)) {
        out.error = path_ + " is " + kind + ", not a file";
    } else if (!exists(path_)) {
        out.error = "there is no file " + path_;
    } else {
        sqlite3* db = nullptr;
        if (Fault f = openAsItLies(db))
            out.error = f.reason;
        else
            read(db);
        sqlite3_close(db);
    }
    return out;
}

void KeyValueStore::say(const std::string& line) {
    // Paths and SQLite's texts may hold anything, a terminal's escape codes too.
    std::fprintf(stderr, "pistol-range: %s\n", printable(line).c_str());
}

void KeyValueStore::warnOnce(const std::string& line) {
    if (!warned_) say(line);
    warned_ = true;
}

}  // namespace engine
