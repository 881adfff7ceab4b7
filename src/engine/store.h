#pragma once
// The key-value store: integer and float entries in one SQLite table. The table is read once, when the
// store opens, and the game reads from that copy; writes collect in memory and land in one transaction
// when the engine commits (after the creation steps and at the end of every frame), so a save of many
// entries lands whole or not at all. A save that cannot land is kept, whole, for the next one.

#include <chrono>
#include <map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<long long, double>;

    // How long a lock that another program holds on the file is waited for when the store opens and
    // when it closes; a save during play waits a quarter of a second at most, so a frame is not held up.
    static constexpr std::chrono::milliseconds kLockWait{3000};

    // An empty path keeps the store in memory. Only a damaged file (SQLite says so, its quick check
    // fails, or its kv table cannot be used) is moved aside, to "<file>.corrupt-<time>" or the first
    // free "-N" after it, and a new store is started. Any other fault leaves the file where it is: the
    // store reads what it can and plays on from memory. Each fault is told in one line on standard error.
    explicit KeyValueStore(const std::string& path = "", std::chrono::milliseconds lockWait = kLockWait);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool has(const std::string& key) const;
    // A missing key, or one stored with the other type, gives the fallback.
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    // Lands the writes made since the last save that landed. On any failure the whole save is rolled
    // back and tried again with the next write's save (and when the store closes).
    void commit();
    // The rows the file holds now that the game can read: text keys with integer or real values.
    std::map<std::string, Value> entries();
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
    Fault connect(const std::string& name, int flags);
    Fault readAll();
    Fault prepareWrites();
    Fault land(std::chrono::milliseconds wait);
    Fault writePending(std::chrono::milliseconds wait);
    void save(std::chrono::milliseconds wait);
    void moveAside(const Fault& why);
    void startNew();
    void close(bool checkpoint = true);
    void write(const std::string& key, const Value& v);
    void say(const std::string& line);
    void warnOnce(const std::string& line);

    std::string path_;
    std::chrono::milliseconds lockWait_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool readOnly_ = false;  // the connection cannot write: the next save tries to open the file for writing
    bool detached_ = false;  // the file could not be read, or is damaged: this run never writes it
    bool hasTable_ = false;
    std::map<std::string, Stored> values_;  // what the game reads: the file's rows and every write since
    std::map<std::string, Value> pending_;  // writes that have not landed in the file yet
    bool dirty_ = false;                    // a write came since the last try
    bool warned_ = false;                   // "changes are not kept" was said, and no save has landed since
    std::string movedAside_;
};

}  // namespace engine
