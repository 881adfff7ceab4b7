#include "engine/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <thread>

#include "engine/file_address.h"
#include "small_disk.h"
#include "support/fresh_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::freshDir;

namespace {

constexpr auto kShortWait = 100ms;  // the tests' lock wait, so a held lock costs little time

// Another program's connection to the store file.
struct Raw {
    sqlite3* db = nullptr;
    explicit Raw(const fs::path& file) { sqlite3_open(file.string().c_str(), &db); }
    // Reads the file as it lies, whatever locks or side files there are.
    Raw(const fs::path& file, bool) {
        sqlite3_open_v2((engine::fileAddress(file) + "?immutable=1").c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    ~Raw() { sqlite3_close(db); }
    bool exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The file's rows as text, NULL keys included.
    std::map<std::string, std::string> rows() {
        std::map<std::string, std::string> out;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT quote(key), quote(value) FROM kv", -1, &s, nullptr) != SQLITE_OK) return out;
        while (sqlite3_step(s) == SQLITE_ROW)
            out[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        sqlite3_finalize(s);
        return out;
    }
    // The first line of a check's verdict, or SQLite's error when it could not run.
    std::string verdict(const char* pragma) {
        sqlite3_stmt* s = nullptr;
        std::string out = "no verdict";
        if (sqlite3_prepare_v2(db, pragma, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        else
            out = sqlite3_errmsg(db);
        sqlite3_finalize(s);
        return out;
    }
    // Rows beyond one for each key, counted in the table itself.
    int extraRows() {
        sqlite3_stmt* s = nullptr;
        int n = -1;
        if (sqlite3_prepare_v2(db, "SELECT count(*) - count(DISTINCT key) FROM kv NOT INDEXED", -1, &s, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        return n;
    }
};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!f) f.open(file, std::ios::binary | std::ios::out);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One bit of a byte turned, as a failing disk or a stray write does.
void flipBit(const fs::path& file, std::streamoff at, unsigned char mask) {
    std::string b = bytesOf(file);
    writeBytes(file, std::string(1, static_cast<char>(b.at(static_cast<size_t>(at)) ^ mask)), at);
}

// Damage to the key's index of a store that makeStore made, which the quick check does not see.
void flipIndexBit(const fs::path& file, std::streamoff at, unsigned char mask) {
    flipBit(file, at, mask);
    Raw raw(file);
    EXPECT_EQ(raw.verdict("PRAGMA quick_check"), "ok") << "the fixture no longer hides from the quick check";
    EXPECT_NE(raw.verdict("PRAGMA integrity_check"), "ok") << "the fixture no longer damages the index";
}
// Two such bits of makeStore's file, at its index's first leaf: the first made every later save fail
// ("database disk image is malformed") while the file stayed, the second made saves add a second row
// for a key.
constexpr std::streamoff kSavesFailBit = 22898;
constexpr std::streamoff kRowsDoubleBit = 12275;

std::string junk(int seed, size_t n = 4096) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 37 + static_cast<size_t>(seed) * 101) % 251);
    return s;
}

// A player's store: two known entries and enough others to fill several pages.
void makeStore(const fs::path& file, int others = 320) {
    engine::KeyValueStore s(file.string());
    s.setInt("fireDistance", 25);
    s.setFloat("time_1A", 12.5f);
    for (int i = 0; i < others; ++i) s.setInt("ochki_" + std::to_string(i), i);
    s.commit();
}

// A run that ended without closing the store: its last change (ochki_150 from 150 to 1500) is in the
// log only, and no index of the log is left.
void leaveALogBehind(const fs::path& file) {
    const std::string f = file.string();
    {
        Raw raw(file);
        raw.exec("PRAGMA wal_autocheckpoint=0");
        raw.exec("UPDATE kv SET value = 1500 WHERE key = 'ochki_150'");
        fs::copy_file(f, f + ".then");
        fs::copy_file(f + "-wal", f + "-wal.then");
    }
    fs::rename(f + ".then", f);
    fs::rename(f + "-wal.then", f + "-wal");
    fs::remove(f + "-shm");
}

std::vector<fs::path> asideCopies(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos &&
            e.path().filename().string().find("-wal") == std::string::npos)
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

int lineCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

std::vector<std::string> linesOf(const std::string& s) {
    std::vector<std::string> out;
    for (size_t at = 0, end; (end = s.find('\n', at)) != std::string::npos; at = end + 1)
        out.push_back(s.substr(at, end - at));
    return out;
}

// What one start of the game saw: the known values, where the file went, what it said. The start
// saves once, as a menu press would.
struct Observed {
    bool readKnown = false;
    int record = -1;  // ochki_150, which some cases change in the log only
    std::string movedAside;
    std::string err;
};

Observed startAndSave(const fs::path& file) {
    Observed o;
    testing::internal::CaptureStderr();
    {
        engine::KeyValueStore s(file.string(), kShortWait);
        o.readKnown = s.getInt("fireDistance") == 25 && s.getFloat("time_1A") == 12.5f;
        o.record = s.getInt("ochki_150", -1);
        o.movedAside = s.movedAsideTo();
        s.setInt("fireDistance", 15);
        s.commit();
    }
    o.err = testing::internal::GetCapturedStderr();
    return o;
}

// Runs startAndSave in a child process, so that a start that would hang fails the test instead of
// stopping it. Access 0 is as it is; 1 a read-only file and 2 a read-only folder: as root (who may write
// anything) the child becomes user nobody, and the modes are given to everyone.
Observed startInChild(const fs::path& file, int access = 0) {
    const fs::path dir = file.parent_path();
    if (access != 0) {
        chmod(dir.c_str(), access != 2 ? 0777 : 0555);
        chmod(file.c_str(), access != 1 ? 0666 : 0444);
    }
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return {};
    std::fflush(nullptr);  // the child must not print the parent's buffered output again
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFd[0]);
        alarm(20);
        if (access != 0 && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        Observed o = startAndSave(file);
        const std::string report =
            std::string(o.readKnown ? "1" : "0") + std::to_string(o.record) + '\x1f' + o.movedAside + '\x1f' + o.err;
        ssize_t ignored = write(pipeFd[1], report.data(), report.size());
        (void)ignored;
        _exit(0);
    }
    close(pipeFd[1]);
    std::string report;
    char buf[4096];
    for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (access != 0) {
        chmod(dir.c_str(), 0755);
        chmod(file.c_str(), 0644);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not run to its end";
    Observed o;
    const size_t a = report.find('\x1f'), b = report.find('\x1f', a + 1);
    if (a == std::string::npos || b == std::string::npos) return o;
    o.readKnown = report[0] == '1';
    o.record = std::stoi(report.substr(1, a - 1));
    o.movedAside = report.substr(a + 1, b - a - 1);
    o.err = report.substr(b + 1);
    return o;
}

}  // namespace

TEST(Store, TypedEntriesSurviveAReopen) {
    fs::path file = freshDir("reopen") / "store.sqlite";
    {
        engine::KeyValueStore s(file.string());
        s.setInt("fireDistance", 25);
        s.setFloat("time_1A", 12.5f);
        s.setInt("big", -7);
        s.commit();
    }
    engine::KeyValueStore s(file.string());
    EXPECT_TRUE(s.has("fireDistance"));
    EXPECT_FALSE(s.has("missing"));
    EXPECT_EQ(s.getInt("fireDistance"), 25);
    EXPECT_FLOAT_EQ(s.getFloat("time_1A"), 12.5f);
    EXPECT_EQ(s.getInt("big", 3), -7);
    // A read of the other type, or of a missing key, gives the fallback.
    EXPECT_FLOAT_EQ(s.getFloat("fireDistance", 1.5f), 1.5f);
    EXPECT_EQ(s.getInt("time_1A", 4), 4);
    EXPECT_EQ(s.getInt("missing", 9), 9);
}

TEST(Store, DoublesBeyondTheFloatRangeReadAsInfinities) {
    fs::path file = freshDir("huge") / "store.sqlite";
    {
        engine::KeyValueStore s(file.string());
        s.setFloat("time_1A", 1.0f);
        s.commit();
    }
    // Another program may have written a double no float can hold.
    {
        Raw raw(file);
        ASSERT_TRUE(raw.exec("UPDATE kv SET value = 1e300 WHERE key = 'time_1A'"));
        ASSERT_TRUE(raw.exec("INSERT INTO kv VALUES('time2_1A', -1e300)"));
    }
    engine::KeyValueStore s(file.string());
    EXPECT_EQ(s.getFloat("time_1A"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.getFloat("time2_1A"), -std::numeric_limits<float>::infinity());
}

TEST(Store, UncommittedWritesAreLostWhole) {
    fs::path file = freshDir("atomic") / "store.sqlite";
    {
        engine::KeyValueStore s(file.string());
        s.setInt("a", 1);
        s.commit();
    }
    {
        engine::KeyValueStore s(file.string());
        s.setInt("a", 2);
        EXPECT_EQ(s.getInt("a"), 2);  // visible at once to the writer
        s.commit();
    }
    engine::KeyValueStore s(file.string());
    EXPECT_EQ(s.getInt("a"), 2);
}

TEST(Store, KeysAreDataNotSql) {
    engine::KeyValueStore s;
    const std::string key = "x'); DROP TABLE kv; --";
    s.setInt(key, 5);
    s.commit();
    EXPECT_EQ(s.getInt(key), 5);
    EXPECT_EQ(s.entries().size(), 1u);
}

// Each fault at start-up: only a damaged file is moved, nothing readable is lost, and the one line
// said is true (and a second at the end, when the run's change could not be saved).
TEST(Store, FaultsAtStartUpMoveOnlyADamagedFile) {
    using Hold = std::shared_ptr<void>;  // a fault that lasts while it is held
    struct Case {
        const char* name;
        std::function<Hold(const fs::path&)> fault;
        int access;  // 0 full, 1 read-only file, 2 read-only folder
        bool readsValues, moved, saveLands;
        const char* says;  // "" when all is well
    };
    const Case cases[] = {
        {"a lock, rollback journal",
         [](const fs::path& f) {
             auto raw = std::make_shared<Raw>(f);
             raw->exec("PRAGMA journal_mode=DELETE");
             raw->exec("BEGIN EXCLUSIVE");
             return raw;
         },
         0, false, false, false, "cannot read"},
        {"a lock, WAL",
         [](const fs::path& f) {
             auto raw = std::make_shared<Raw>(f);
             raw->exec("BEGIN IMMEDIATE");
             return raw;
         },
         0, true, false, false, "could not save"},
        {"a damaged page",
         [](const fs::path& f) {
             writeBytes(f, junk(4), 3 * 4096);
             return nullptr;
         },
         0, false, true, true, "integrity check failed"},
        {"an index bit the quick check misses, that broke every save",
         [](const fs::path& f) {
             flipIndexBit(f, kSavesFailBit, 0x80);
             return nullptr;
         },
         0, true, true, true, "is damaged"},
        {"an index bit the quick check misses, that doubled rows",
         [](const fs::path& f) {
             flipIndexBit(f, kRowsDoubleBit, 0x01);
             return nullptr;
         },
         0, true, true, true, "is damaged"},
        {"not a database",
         [](const fs::path& f) {
             fs::remove(f);
             writeBytes(f, junk(1));
             return nullptr;
         },
         0, false, true, true, "moved it to"},
        {"a kv table the game cannot use",
         [](const fs::path& f) {
             fs::remove(f);
             Raw(f).exec("CREATE TABLE kv(k, v); INSERT INTO kv VALUES('fireDistance', 25)");
             return nullptr;
         },
         0, false, true, true, "kv table cannot be used"},
        {"a NULL key in another program's table",
         [](const fs::path& f) {
             fs::remove(f);
             Raw(f).exec(
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, value); INSERT INTO kv VALUES(NULL, 1), "
                 "('fireDistance', 25), ('time_1A', 12.5), ('note', 'text'), (x'00', 2)");
             return nullptr;
         },
         0, true, false, true, ""},
        {"a table named KV, as SQLite's names ignore case",
         [](const fs::path& f) {
             fs::remove(f);
             Raw(f).exec(
                 "CREATE TABLE KV(key TEXT PRIMARY KEY NOT NULL, value NOT NULL); INSERT INTO KV VALUES"
                 "('fireDistance', 25), ('time_1A', 12.5), ('ochki_150', 150)");
             return nullptr;
         },
         0, true, false, true, ""},
        {"a folder where the journal goes",
         [](const fs::path& f) {
             fs::create_directory(f.string() + "-wal");
             return nullptr;
         },
         0, true, false, false, "cannot be written"},
        {"a read-only file", nullptr, 1, true, false, false, "cannot be written"},
        {"a read-only folder", nullptr, 2, true, false, false, "cannot be written"},
        {"a damaged file in a read-only folder",
         [](const fs::path& f) {
             fs::remove(f);
             writeBytes(f, junk(2));
             return nullptr;
         },
         2, false, false, false, "could not be moved aside"},
        {"no file, and a read-only folder",
         [](const fs::path& f) {
             fs::remove(f);
             return nullptr;
         },
         2, false, false, false, "cannot create"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = freshDir("start fault #1?%");
        const fs::path file = dir / "store.sqlite";
        makeStore(file);
        Hold hold = c.fault ? c.fault(file) : nullptr;
        const std::string before = bytesOf(file);
        const auto rowsBefore = Raw(file, true).rows();
        const Observed o = c.access == 0 ? startAndSave(file) : startInChild(file, c.access);
        hold.reset();

        EXPECT_EQ(o.readKnown, c.readsValues);
        const bool lost = !c.moved && !c.saveLands;
        EXPECT_EQ(lineCount(o.err), !*c.says ? 0 : lost ? 2 : 1) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find("1 change could not be saved to " + file.string() + " and is lost") != std::string::npos,
                  lost)
            << o.err;
        EXPECT_EQ(o.err.find("moved it to") != std::string::npos, c.moved) << o.err;
        const auto copies = asideCopies(dir);
        if (c.moved) {
            // Moved whole, under the name it says, and a new store took what could be read and the save.
            EXPECT_EQ(copies.size(), 1u);
            if (copies.size() != 1) continue;  // the other cases still run
            EXPECT_EQ(o.movedAside, copies[0].string());
            EXPECT_NE(o.err.find(copies[0].string()), std::string::npos);
            EXPECT_EQ(bytesOf(copies[0]), before);
            Raw now(file);
            EXPECT_EQ(now.verdict("PRAGMA integrity_check"), "ok");
            EXPECT_EQ(now.extraRows(), 0) << "a key has two rows";
            auto rows = now.rows();
            EXPECT_EQ(rows["'fireDistance'"], "15");
            rows.erase("'fireDistance'");
            auto readable = rowsBefore;
            readable.erase("'fireDistance'");
            if (c.readsValues) {
                EXPECT_EQ(rows, readable) << "readable rows were lost";
            }
            for (const auto& [key, value] : rows) EXPECT_EQ(readable[key], value) << "a row was made up: " << key;
            continue;
        }
        EXPECT_TRUE(copies.empty());
        EXPECT_TRUE(o.movedAside.empty());
        auto rows = Raw(file, true).rows();
        if (c.saveLands) {
            EXPECT_EQ(rows.at("'fireDistance'"), "15");
            rows["'fireDistance'"] = "25";
        }
        EXPECT_EQ(rows, rowsBefore) << "rows were lost or changed";
    }
}

TEST(Store, RowsTheGameCannotReadAreLeftOutOfTheListingAndAlone) {
    const fs::path file = freshDir("foreign-rows") / "store.sqlite";
    Raw(file).exec(
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value); INSERT INTO kv VALUES(NULL, 1), ('fireDistance', 25), "
        "('note', 'text'), (x'6869', 2)");
    engine::KeyValueStore s(file.string());
    EXPECT_EQ(s.entries(), (std::map<std::string, engine::KeyValueStore::Value>{{"fireDistance", 25LL}}));
    EXPECT_TRUE(s.has("note"));  // present, but of neither type: both reads give the fallback
    EXPECT_EQ(s.getInt("note", 7), 7);
    EXPECT_FALSE(s.has("hi"));  // a key stored as bytes is not the text key
    s.setInt("note", 3);
    s.commit();
    EXPECT_EQ(Raw(file).rows().count("NULL"), 1u);
    EXPECT_EQ(s.getInt("note"), 3);
}

// Each fault during play: the save is rolled back whole and kept, said once, and lands whole once the
// fault is gone, without a restart, which is said too.
TEST(Store, ASaveThatCannotLandIsKeptWholeForTheNextSave) {
    struct Fault {
        std::function<void()> lift = [] {};
    };
    static sqlite3* limited = nullptr;  // the store's connection, as the full-disk case caught it
    struct Case {
        const char* name;
        std::function<Fault(const fs::path&)> beforeOpen, afterOpen;
        const char* says;
    };
    const Case cases[] = {
        {"a lock held by another program", nullptr,
         [](const fs::path& f) {
             auto raw = std::make_shared<Raw>(f);
             raw->exec("BEGIN IMMEDIATE");
             return Fault{[raw] { raw->exec("ROLLBACK"); }};
         },
         "database is locked"},
        {"a full disk",
         [](const fs::path&) {
             // Every new connection may not grow its file: writes fail as on a full disk.
             limited = nullptr;
             sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3* db, char**, const sqlite3_api_routines*) {
                 sqlite3_exec(db, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
                 if (!limited) limited = db;
                 return SQLITE_OK;
             }));
             return Fault{[] {
                 sqlite3_reset_auto_extension();
                 sqlite3_exec(limited, "PRAGMA max_page_count = 1000000", nullptr, nullptr, nullptr);
             }};
         },
         nullptr, "full"},
        {"an entry another program refuses", nullptr,
         [](const fs::path& f) {
             Raw(f).exec(
                 "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'ochki_2S' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
             return Fault{[f] { Raw(f).exec("DROP TRIGGER refuse"); }};
         },
         "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = freshDir("save-fault") / "store.sqlite";
        makeStore(file, 0);
        const auto rowsBefore = Raw(file).rows();
        Fault before = c.beforeOpen ? c.beforeOpen(file) : Fault{};
        testing::internal::CaptureStderr();
        {
            engine::KeyValueStore s(file.string(), kShortWait);
            EXPECT_EQ(s.getInt("fireDistance"), 25);
            Fault after = c.afterOpen ? c.afterOpen(file) : Fault{};
            // A save of many entries, as the game's is; the refused one lies in the middle.
            s.setInt("fireDistance", 15);
            for (int i = 0; i < 300; ++i) s.setInt("ochki_" + std::to_string(i) + "S", i);
            s.commit();
            s.commit();  // no new write: not tried again in every frame
            s.setFloat("time_1A", 9.5f);
            s.commit();
            EXPECT_EQ(Raw(file).rows(), rowsBefore) << "part of a save landed";
            EXPECT_EQ(s.getInt("fireDistance"), 15);  // play goes on with the values in memory

            before.lift();
            after.lift();
            s.setInt("joyMesto", 1);
            s.commit();
            const auto rows = Raw(file).rows();
            EXPECT_EQ(rows.size(), 303u);
            EXPECT_EQ(rows.at("'fireDistance'"), "15");
            EXPECT_EQ(rows.at("'ochki_299S'"), "299");
            EXPECT_EQ(rows.at("'time_1A'"), "9.5");
            EXPECT_EQ(rows.at("'joyMesto'"), "1");
        }
        // One line when saves start failing, one when they land again.
        const auto lines = linesOf(testing::internal::GetCapturedStderr());
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("could not save"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1], "pistol-range: " + file.string() + " takes saves again; every change so far is in it");
    }
}

TEST(Store, ALockLetGoWithinTheWaitIsWaitedOut) {
    const fs::path file = freshDir("lock-wait") / "store.sqlite";
    makeStore(file, 0);
    Raw other(file);
    ASSERT_TRUE(other.exec("PRAGMA journal_mode=DELETE"));
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    std::thread letGo([&] {
        std::this_thread::sleep_for(300ms);
        other.exec("COMMIT");
    });
    testing::internal::CaptureStderr();
    {
        engine::KeyValueStore s(file.string());  // the game's own wait
        letGo.join();
        EXPECT_EQ(s.getInt("fireDistance"), 25);
        ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
        std::thread again([&] {
            std::this_thread::sleep_for(50ms);
            other.exec("COMMIT");
        });
        s.setInt("fireDistance", 15);
        s.commit();
        again.join();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Raw(file).rows().at("'fireDistance'"), "15");
}

TEST(Store, DamagedFilesWithinOneSecondEachKeepTheirOwnCopy) {
    const fs::path dir = freshDir("three-corrupt");
    const fs::path file = dir / "store.sqlite";
    std::vector<std::string> said;
    for (int i = 0; i < 3; ++i) {
        fs::remove(file);
        writeBytes(file, junk(i));
        testing::internal::CaptureStderr();
        { engine::KeyValueStore s(file.string()); }
        said.push_back(testing::internal::GetCapturedStderr());
    }
    const auto copies = asideCopies(dir);
    ASSERT_EQ(copies.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& c : copies) contents.push_back(bytesOf(c));
    std::sort(contents.begin(), contents.end());
    std::vector<std::string> expected{junk(0), junk(1), junk(2)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contents, expected);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lineCount(said[i]), 1) << said[i];
        EXPECT_EQ(std::count_if(copies.begin(), copies.end(),
                                [&](const fs::path& c) { return said[i].find(c.string() + " ") != std::string::npos; }),
                  1)
            << said[i];
    }
}

// Damage that shows only in a save (here made after the store was read, behind its back) moves the file
// aside at once, and a new store gets all the game holds: every entry read and the run's changes.
TEST(Store, DamageFoundInASaveIsMovedAsideAndTheStoreWrittenAnewFromMemory) {
    const fs::path dir = freshDir("save-damage");
    const fs::path file = dir / "store.sqlite";
    makeStore(file);
    const auto rowsBefore = Raw(file, true).rows();
    testing::internal::CaptureStderr();
    std::string aside;
    {
        engine::KeyValueStore s(file.string(), kShortWait);
        EXPECT_EQ(s.getInt("ochki_200"), 200);
        {
            // Another program's write makes the store read the file's pages again at its next save.
            Raw other(file);
            ASSERT_TRUE(other.exec("UPDATE kv SET value = 7 WHERE key = 'ochki_7'"));
            ASSERT_TRUE(other.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        flipBit(file, kSavesFailBit, 0x80);
        s.setInt("fireDistance", 15);
        s.setFloat("time_1A", 9.5f);
        s.setInt("ochki_7", 70);
        s.setInt("ochki_200", 2);
        s.commit();
        aside = s.movedAsideTo();
        s.setInt("joyMesto", 1);  // and the store goes on taking saves
        s.commit();
    }
    const auto lines = linesOf(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("turned out damaged in a save"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("moved it to " + aside + " and started a new one with the 322 entries the game holds"),
              std::string::npos)
        << lines[0];
    ASSERT_EQ(asideCopies(dir), std::vector<fs::path>{aside});
    Raw now(file);
    EXPECT_EQ(now.verdict("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(now.extraRows(), 0);
    auto expected = rowsBefore;
    expected["'fireDistance'"] = "15";
    expected["'time_1A'"] = "9.5";
    expected["'ochki_7'"] = "70";
    expected["'ochki_200'"] = "2";
    expected["'joyMesto'"] = "1";
    EXPECT_EQ(now.rows(), expected);
}

// A disk with 64 KB free beyond the store: the log is kept short, and cut at once when a save finds the
// disk full, so every save of a long run of taps lands and the last change is kept.
TEST(Store, OnANearlyFullDiskManyTapsKeepTheLastChange) {
    const fs::path dir = freshDir("small-disk-taps");
    const fs::path file = dir / "store.sqlite";
    makeStore(file, 327);  // the game's 329 entries
    testing::internal::CaptureStderr();
    {
        testing_support::SmallDisk disk(dir, 64 * 1024);
        engine::KeyValueStore s(file.string(), kShortWait);
        for (int tap = 1; tap <= 300; ++tap) {
            // Each save writes every entry again, as the game's does, and one of them changes.
            s.setInt("fireDistance", 25);
            s.setFloat("time_1A", 12.5f);
            for (int i = 0; i < 327; ++i) s.setInt("ochki_" + std::to_string(i), i);
            s.setInt("chuvUpr", tap % 10);
            s.setInt("joyMesto", tap);
            s.commit();
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const auto rows = Raw(file).rows();
    EXPECT_EQ(rows.at("'joyMesto'"), "300");
    EXPECT_EQ(rows.size(), 331u);
}

// A save that finds the disk full has the log copied into the file and cut, and is tried once more.
TEST(Store, ASaveThatFindsTheDiskFullIsTriedAgainOnceTheLogIsCut) {
    const fs::path dir = freshDir("small-disk-retry");
    const fs::path file = dir / "store.sqlite";
    makeStore(file, 0);
    testing::internal::CaptureStderr();
    {
        testing_support::SmallDisk disk(dir, 1024 * 1024);
        engine::KeyValueStore s(file.string(), kShortWait);
        {
            // Another program's writes fill the log, and the disk fills up behind them.
            Raw other(file);
            other.exec("PRAGMA wal_autocheckpoint=0");
            for (int i = 0; i < 16; ++i)
                other.exec("UPDATE kv SET value = " + std::to_string(i) + " WHERE key = 'time_1A'");
        }
        disk.setFree(0);
        s.setInt("fireDistance", 15);
        s.commit();
        EXPECT_EQ(Raw(file).rows().at("'fireDistance'"), "15");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A WAL store that has no room for the log's index (a full disk, a read-only folder) is still read
// whole, the log left by a run that never closed included.
TEST(Store, AStoreWithNoRoomForItsLogIndexIsStillReadLogAndAll) {
    for (int access : {0, 2}) {
        SCOPED_TRACE(access == 0 ? "16 KB free" : "a read-only folder");
        const fs::path dir = freshDir("no-log-index");
        const fs::path file = dir / "store.sqlite";
        makeStore(file);
        leaveALogBehind(file);
        const auto sides = [&] {
            std::vector<std::string> names;
            for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
            std::sort(names.begin(), names.end());
            return names;
        };
        const auto before = sides();
        const std::string wal = bytesOf(file.string() + "-wal");
        Observed o;
        if (access == 0) {
            testing_support::SmallDisk disk(dir, 16 * 1024);
            o = startAndSave(file);
        } else {
            o = startInChild(file, access);
        }
        EXPECT_TRUE(o.readKnown);
        EXPECT_EQ(o.record, 1500) << "the log was not read";
        const auto lines = linesOf(o.err);
        ASSERT_EQ(lines.size(), 2u) << o.err;
        EXPECT_NE(lines[0].find("cannot be written"), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find("1 change could not be saved"), std::string::npos) << lines[1];
        EXPECT_EQ(bytesOf(file.string() + "-wal"), wal) << "the log was changed";
        auto after = sides();
        std::erase(after, "store.sqlite-shm");  // an empty one SQLite made, on the full disk
        EXPECT_EQ(after, before);
    }
}

// Changes that never land are told when the store closes: how many, and whether a precious one (the
// game's records) was among them.
TEST(Store, ChangesThatNeverLandAreToldWhenTheStoreCloses) {
    using Value = engine::KeyValueStore::Value;
    struct Case {
        const char* name;
        bool namesRecords;
        int record;  // the result a series set, 0 for none
        const char* says;
    };
    const Case cases[] = {
        {"a record among them", true, 150, "2 changes could not be saved to F and are lost, a record among them"},
        {"no record among them", true, 0, "2 changes could not be saved to F and are lost, no record among them"},
        {"no test of what a record is", false, 150, "2 changes could not be saved to F and are lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = freshDir("lost-at-close") / "store.sqlite";
        makeStore(file, 0);
        Raw other(file);
        ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));  // held for the whole run
        testing::internal::CaptureStderr();
        {
            engine::KeyValueStore s(file.string(), kShortWait);
            if (c.namesRecords)
                s.setPrecious({[](const std::string& key, const Value& v) {
                                   return key.rfind("ochki_", 0) == 0 && v != Value(0LL);
                               },
                               "record"});
            s.setInt("fireDistance", 15);
            s.setFloat("time_1A", 12.5f);  // what the file holds: no change
            s.setInt("ochki_3", c.record);
            s.commit();
        }
        const auto lines = linesOf(testing::internal::GetCapturedStderr());
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("could not save"), std::string::npos) << lines[0];
        std::string says = c.says;
        says.replace(says.find(" F "), 3, " " + file.string() + " ");
        EXPECT_EQ(lines[1], "pistol-range: " + says);
    }
}

// A store path that is no plain file, or a side file that is a FIFO or a device, is never opened (a FIFO
// would hold the start for ever), told once, and left as it is; the run plays in memory.
TEST(Store, APathThatIsNoPlainFileIsNeverOpened) {
    struct Case {
        const char* name;
        const char* suffix;  // of the odd one
        std::function<void(const std::string&)> make;
        const char* kind;
    };
    const Case cases[] = {
        {"a FIFO", "", [](const std::string& p) { mkfifo(p.c_str(), 0644); }, "a FIFO"},
        {"a folder", "", [](const std::string& p) { fs::create_directory(p); }, "a folder"},
        {"a link to a device", "", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "a device"},
        {"a link to a FIFO", "",
         [](const std::string& p) {
             mkfifo((p + ".fifo").c_str(), 0644);
             fs::create_symlink(p + ".fifo", p);
         },
         "a FIFO"},
        {"a FIFO as the journal", "-journal", [](const std::string& p) { mkfifo(p.c_str(), 0644); }, "a FIFO"},
        {"a FIFO as the log", "-wal", [](const std::string& p) { mkfifo(p.c_str(), 0644); }, "a FIFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = freshDir("not-a-file");
        const fs::path file = dir / "store.sqlite";
        const std::string odd = file.string() + c.suffix;
        if (*c.suffix) makeStore(file);
        const std::string storeBefore = *c.suffix ? bytesOf(file) : "";
        c.make(odd);
        std::vector<fs::path> before;
        for (const auto& e : fs::directory_iterator(dir)) before.push_back(e.path());
        std::sort(before.begin(), before.end());

        const Observed o = startInChild(file);
        EXPECT_FALSE(o.readKnown);
        const auto lines = linesOf(o.err);
        ASSERT_EQ(lines.size(), 2u) << o.err;
        EXPECT_EQ(lines[0], "pistol-range: " + odd + " is " + c.kind +
                                ", not a file; the store is left alone, and this run plays in memory and keeps no "
                                "changes");
        EXPECT_NE(lines[1].find("1 change could not be saved"), std::string::npos) << lines[1];
        std::vector<fs::path> after;
        for (const auto& e : fs::directory_iterator(dir)) after.push_back(e.path());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << "a file was made or taken away";
        if (*c.suffix) {
            EXPECT_EQ(bytesOf(file), storeBefore);
        }
    }
}

// Once closed, the store's listing is the file read afresh, as it lies: what the last save left, or why
// it cannot be read; nothing is made or changed to read it.
TEST(Store, TheListingAfterClosingReadsTheFileAsItLies) {
    const fs::path dir = freshDir("listing");
    const fs::path file = dir / "store.sqlite";
    makeStore(file, 0);
    {
        engine::KeyValueStore s(file.string());
        s.setInt("fireDistance", 15);
        s.close();
        s.setInt("joyMesto", 1);  // after the close: in memory only
        s.commit();
        EXPECT_EQ(s.getInt("joyMesto"), 1);
        const auto listing = s.listing();
        EXPECT_EQ(listing.error, "");
        EXPECT_EQ(listing.entries,
                  (std::map<std::string, engine::KeyValueStore::Value>{{"fireDistance", 15LL}, {"time_1A", 12.5}}));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "a side file was left";

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> afterClose;
        const char* error;
    };
    const Case cases[] = {
        {"no file", [](const fs::path& f) { fs::remove(f); }, "there is no file "},
        {"not a database", [](const fs::path& f) { writeBytes(f, junk(3)); }, "file is not a database"},
        {"a FIFO",
         [](const fs::path& f) {
             fs::remove(f);
             mkfifo(f.c_str(), 0644);
         },
         " is a FIFO, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path other = freshDir("listing-fault") / "store.sqlite";
        makeStore(other, 0);
        engine::KeyValueStore s(other.string());
        s.close();
        c.afterClose(other);
        const auto listing = s.listing();
        EXPECT_NE(listing.error.find(c.error), std::string::npos) << listing.error;
        EXPECT_TRUE(listing.entries.empty());
    }
}

// The store's lines show a path and SQLite's texts with control codes and other bytes escaped, each
// line one line: a folder name with a line end and a terminal's escape code, a damaged schema naming a
// table with one.
TEST(Store, ItsLinesShowOddBytesEscaped) {
    const fs::path dir = freshDir("odd\n\x1b[2Jname");
    const fs::path file = dir / "store.sqlite";
    {
        Raw raw(file);
        raw.exec("CREATE TABLE \"t\x1b]0;owned\x07\"(x)");
        raw.exec("PRAGMA writable_schema=ON");
        raw.exec("UPDATE sqlite_master SET sql = 'CREATE TABLE \x1b[31m' WHERE type = 'table'");
    }
    testing::internal::CaptureStderr();
    { engine::KeyValueStore s(file.string(), kShortWait); }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_EQ(err.find_first_of("\x1b\x07"), std::string::npos) << err;
    EXPECT_NE(err.find("odd\\x0a\\x1b[2Jname"), std::string::npos) << err;
    EXPECT_NE(err.find("malformed database schema (t\\x1b]0;owned\\x07)"), std::string::npos) << err;
    EXPECT_NE(err.find("moved it to"), std::string::npos) << err;
}

// A store held past the wait at start-up is not read, and so never written in that run, not even once the
// lock is gone: a save would put the defaults over the records it never read. The lines say just that.
TEST(Store, AStoreNotReadAtStartUpIsNeverWrittenInThatRun) {
    const fs::path file = freshDir("unread") / "store.sqlite";
    makeStore(file);
    const auto rowsBefore = Raw(file, true).rows();
    testing::internal::CaptureStderr();
    {
        auto other = std::make_unique<Raw>(file);
        ASSERT_TRUE(other->exec("PRAGMA journal_mode=DELETE"));
        ASSERT_TRUE(other->exec("BEGIN EXCLUSIVE"));
        engine::KeyValueStore s(file.string(), kShortWait);
        other.reset();  // the lock is let go
        EXPECT_EQ(s.getInt("fireDistance", 15), 15);
        s.setInt("fireDistance", 15);
        s.commit();
    }
    const auto lines = linesOf(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "pistol-range: cannot read " + file.string() +
                            " (database is locked); it is left as it is, and this run plays with the defaults and "
                            "keeps no changes, not even at a later save");
    EXPECT_EQ(lines[1], "pistol-range: 1 change could not be saved to " + file.string() + " and is lost");
    EXPECT_EQ(Raw(file, true).rows(), rowsBefore);
}
