#pragma once
// The key-value store: integer and float entries in one SQLite table. The table is read once, when the
// store opens, and the game reads from that copy; writes collect in memory and land in one transaction
// when the engine commits (after the creation steps and at the end of every frame), so a save of many
// entries lands whole or not at all. A save that cannot land is kept, whole, for the next one.

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<long long, double>;

    // What the file holds: its entries, or why it could not be read.
    struct Listing {
        std::map<std::string, Value> entries;
        std::string error;  // empty when the file was read
    };

    // The entries a player would miss most, and what one is called, for the line that tells what a run
    // lost (the game's records).
    struct Precious {
        std::function<bool(const std::string& key, const Value& value)> test;
        std::string name;
    };

    // How long a lock that another program holds on the file is waited for when the store opens and
    // when it closes; a save during play waits a quarter of a second at most, so a frame is not held up.
    static constexpr std::chrono::milliseconds kLockWait{3000};

    // The side files SQLite may keep beside a store file, by the suffix of their name.
    static constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

    // An empty path keeps the store in memory. Only a damaged file (SQLite says so at open or in a save,
    // its integrity check fails, or its kv table cannot be used) is moved aside, to
    // "<file>.corrupt-<time>" or the first free "-N" after it, and a new store is written from what the
    // game holds: every entry that could be read, and the run's changes. Any other fault leaves the file
    // where it is: the store reads what it can and plays on from memory. A path that is not a plain file
    // (a folder, a FIFO, a device) is never opened. Each fault is told in one line on standard error.
    explicit KeyValueStore(const std::string& path = "", std::chrono::milliseconds lockWait = kLockWait);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    void setPrecious(Precious precious) { precious_ = std::move(precious); }

    bool has(const std::string& key) const;
    // A missing key, or one stored with the other type, gives the fallback.
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    // Lands the changes made since the last save that landed. On any failure the whole save is rolled
    // back and tried again with the next write's save (and when the store closes).
    void commit();
    // The last save, then the file is let go. Changes that never landed are told in one line: how many,
    // and whether a precious one was among them. Later writes stay in memory.
    void close();

    // The rows the file holds that the game can read (text keys with integer or real values). After
    // close() the file is read afresh, as it lies, and changed in no way.
    Listing listing();
    std::map<std::string, Value> entries() { return listing().entries; }
    const std::string& movedAsideTo() const { return movedAside_; }

private:
    // A present key whose value is neither an integer nor a real reads as the fallback of both types.
    struct Unreadable {
        bool operator==(const Unreadable&) const = default;
    };
    using Stored = std::variant<Unreadable, long long, double>;

    struct Fault {
        enum Kind { None, Damaged, Other } kind = None;
        std::string reason;
        int code = 0;
        explicit operator bool() const { return kind != None; }
    };

    void openFile();
    static Fault fault(sqlite3* db, int rc);
    Fault openHandle(const std::string& name, int flags, sqlite3*& db) const;
    Fault openAsItLies(sqlite3*& db) const;
    Fault connect(const std::string& name, int flags);
    Fault readAll();
    static Fault readRows(sqlite3* db, const std::function<void(std::string, Stored)>& take);
    Fault prepareWrites();
    Fault land(std::chrono::milliseconds wait);
    Fault writePending(std::chrono::milliseconds wait);
    Fault writeOnce();
    void save(std::chrono::milliseconds wait);
    void moveAside(const Fault& why, bool inASave);
    void startNew();
    void closeHandle(bool checkpoint = true);
    void write(const std::string& key, const Value& v);
    int readableCount() const;
    void say(const std::string& line);
    void warnOnce(const std::string& line);

    std::string path_;
    std::chrono::milliseconds lockWait_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool readOnly_ = false;  // the connection cannot write: the next save opens the file for writing
    bool detached_ = false;  // the file could not be read, or is damaged and stays: this run never writes it
    bool closed_ = false;
    bool hasTable_ = false;
    std::map<std::string, Stored> values_;  // what the game reads: the file's rows and every write since
    std::map<std::string, Stored> known_;   // what the file holds, as far as this run knows
    std::map<std::string, Value> pending_;  // changes that have not landed in the file yet
    bool dirty_ = false;                    // a change came since the last try
    bool warned_ = false;                   // "changes are not kept" was said, and no save has landed since
    std::string movedAside_;
    Precious precious_;
};

}  // namespace engine
