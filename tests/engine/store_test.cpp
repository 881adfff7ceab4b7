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

// What one start of the game saw: the known values, where the file went, what it said. The start
// saves once, as a menu press would.
struct Observed {
    bool readKnown = false;
    std::string movedAside;
    std::string err;
};

Observed startAndSave(const fs::path& file) {
    Observed o;
    testing::internal::CaptureStderr();
    {
        engine::KeyValueStore s(file.string(), kShortWait);
        o.readKnown = s.getInt("fireDistance") == 25 && s.getFloat("time_1A") == 12.5f;
        o.movedAside = s.movedAsideTo();
        s.setInt("fireDistance", 15);
        s.commit();
    }
    o.err = testing::internal::GetCapturedStderr();
    return o;
}

// Runs startAndSave in a child process that has no write access where the modes take it away: as root
// (who may write anything) the child becomes user nobody, and the modes are given to everyone.
Observed startWithoutWriteAccess(const fs::path& file, bool folderWritable, bool fileWritable) {
    const fs::path dir = file.parent_path();
    chmod(dir.c_str(), folderWritable ? 0777 : 0555);
    chmod(file.c_str(), fileWritable ? 0666 : 0444);
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return {};
    std::fflush(nullptr);  // the child must not print the parent's buffered output again
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFd[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        Observed o = startAndSave(file);
        const std::string report = std::string(o.readKnown ? "1" : "0") + '\x1f' + o.movedAside + '\x1f' + o.err;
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
    chmod(dir.c_str(), 0755);
    chmod(file.c_str(), 0644);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not run";
    Observed o;
    const size_t a = report.find('\x1f'), b = report.find('\x1f', a + 1);
    if (a == std::string::npos || b == std::string::npos) return o;
    o.readKnown = report.substr(0, a) == "1";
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
// said is true.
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
         0, false, true, true, "quick check failed"},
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
        {"a folder where the journal goes",
         [](const fs::path& f) {
             fs::create_directory(f.string() + "-wal");
             return nullptr;
         },
         0, true, false, false, "cannot write"},
        {"a read-only file", nullptr, 1, true, false, false, "cannot write"},
        {"a read-only folder", nullptr, 2, true, false, false, "cannot write"},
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
        const Observed o =
            c.access == 0 ? startAndSave(file) : startWithoutWriteAccess(file, c.access != 2, c.access != 1);
        hold.reset();

        EXPECT_EQ(o.readKnown, c.readsValues);
        EXPECT_EQ(lineCount(o.err), *c.says ? 1 : 0) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find("moved it to") != std::string::npos, c.moved) << o.err;
        const auto copies = asideCopies(dir);
        if (c.moved) {
            // Moved whole, under the name it says, and a new store took the save.
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(o.movedAside, copies[0].string());
            EXPECT_NE(o.err.find(copies[0].string()), std::string::npos);
            EXPECT_EQ(bytesOf(copies[0]), before);
            EXPECT_EQ(Raw(file).rows(), (std::map<std::string, std::string>{{"'fireDistance'", "15"}}));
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
// fault is gone, without a restart.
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
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lineCount(err), 1) << err;
        EXPECT_NE(err.find("could not save"), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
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
