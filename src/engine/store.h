#pragma once
// The key-value store: integer and float entries in one SQLite table. Writes collect in one open
// transaction that the engine commits after the creation steps and at the end of every frame, so a save
// of many entries lands whole or not at all.

#include <map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<long long, double>;

    // An empty path keeps the store in memory. A file that is not a readable store is moved aside as
    // "<file>.corrupt-<time>" with one message on standard error, and a new store is started.
    explicit KeyValueStore(const std::string& path = "");
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool has(const std::string& key);
    // A missing key, or one stored with the other type, gives the fallback.
    int getInt(const std::string& key, int fallback = 0);
    float getFloat(const std::string& key, float fallback = 0.0f);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    void commit();
    std::map<std::string, Value> entries();
    const std::string& movedAsideTo() const { return movedAside_; }

private:
    bool open(const std::string& path);
    void close();
    void begin();
    void write(const std::string& key, const Value& v);
    sqlite3_stmt* lookup(const std::string& key);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool inTransaction_ = false;
    std::string movedAside_;
};

}  // namespace engine
