// The data folder as the real program uses it: one copy of the game at a time, nothing written over
// what the game keeps or reads, and the store line at the end of a run.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "support/json_check.h"
#include "support/program.h"

namespace fs = std::filesystem;
using testing_support::freshDir;
using testing_support::outputLines;
using testing_support::RunningProgram;
using testing_support::runProgram;
using testing_support::writeScript;

namespace {

std::string bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every name under a folder with the bytes of each file: what a run that touches nothing leaves as it was.
std::map<std::string, std::string> contents(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(e.path(), dir).string();
        out[name] = e.is_regular_file() && !e.is_symlink() ? bytes(e.path()) : "";
    }
    return out;
}

// Another program's connection to a store.
struct Raw {
    sqlite3* db = nullptr;
    explicit Raw(const fs::path& file) { sqlite3_open(file.string().c_str(), &db); }
    ~Raw() { sqlite3_close(db); }
    bool exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
};

// A data folder as a short run leaves it.
fs::path playedFolder(const std::string& name) {
    const fs::path d = freshDir(name);
    EXPECT_EQ(runProgram({"--headless", "--frames", "2", "--data-dir", d.string()}).code, 0);
    return d;
}

}  // namespace

// --out and --screenshot never land on the store, its side files, the folder's lock, the script or each
// other, by any path or link; such a run is refused before anything is made, in a window too.
TEST(DataFolder, ARunThatWouldWriteOverWhatItKeepsIsRefusedBeforeAnythingIsMade) {
    const fs::path d = playedFolder("outputs");
    const std::string store = (d / "store.sqlite").string();
    const std::string script = writeScript(d, "@1 dump\n");
    std::ofstream(d / "earlier.json") << "kept\n";
    fs::create_symlink(store, d / "link.png");
    fs::create_hard_link(store, d / "hard.jsonl");
    fs::create_symlink(d / "fresh" / "store.sqlite", d / "dangling.png");  // a store not made yet
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--screenshot", store}, "--screenshot names the store " + store},
        {{"--screenshot", (d / "link.png").string()}, "--screenshot names the store"},
        {{"--out", (d / "hard.jsonl").string()}, "--out names the store"},
        {{"--out", store + "-shm"}, "--out names the store's side file " + store + "-shm"},
        {{"--out", store + "-journal"}, "--out names the store's side file"},
        {{"--out", (d / "pistol-range.lock").string()}, "--out names the data folder's lock"},
        {{"--out", script}, "--out names the script " + script},
        {{"--screenshot", (d / "." / "script.txt").string()}, "--screenshot names the script"},
        {{"--out", (d / "earlier.json").string(), "--screenshot", (d / "earlier.json").string()},
         "--screenshot names the same file as --out"},
        {{"--out", (d / "fresh" / ".." / "new.json").string(), "--screenshot", (d / "new.json").string()},
         "--screenshot names the same file as --out"},
        {{"--data-dir", (d / "fresh").string(), "--screenshot", (d / "dangling.png").string()},
         "--screenshot names the store"},
        {{"--out", (d / "no" / "such" / "folder.json").string()}, "cannot write"},
    };
    const auto before = contents(d);
    for (bool windowed : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.says + (windowed ? ", in a window" : ""));
            std::vector<std::string> args = {"--data-dir", d.string(), "--script", script};
            args.insert(args.end(), c.args.begin(), c.args.end());
            if (!windowed) args.insert(args.begin(), "--headless");
            const auto r = runProgram(args);
            EXPECT_EQ(r.code, 2);
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            EXPECT_EQ(contents(d), before) << "a refused run made or changed a file";
        }
}

// The per-user folder too is made only by a run that goes ahead.
TEST(DataFolder, ARefusedRunMakesNoDataFolder) {
    const fs::path home = freshDir("no-folder");
    const std::string script = writeScript(home, "@1 dump\n");
    const fs::path userFolder = home / "xdg" / "Quorvan" / "PistolRange";
    setenv("XDG_DATA_HOME", (home / "xdg").string().c_str(), 1);
    const struct {
        std::vector<std::string> args;
        fs::path notMade;
    } cases[] = {
        {{"--out", (userFolder / "store.sqlite").string()}, home / "xdg"},
        {{"--out", (home / "missing" / "out.json").string()}, home / "xdg"},
        {{"--data-dir", (home / "new" / "data").string(), "--screenshot", script}, home / "new"},
        {{"--data-dir", (home / "new" / "data").string(), "--script", writeScript(home, "@1 tap nothing\n", "bad")},
         home / "new"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--headless", "--script", script};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runProgram(args);
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_FALSE(fs::exists(c.notMade)) << r.err;
    }
    // A run that goes ahead makes it.
    EXPECT_EQ(runProgram({"--headless", "--frames", "1"}).code, 0);
    unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(fs::exists(userFolder / "store.sqlite"));
}

// While one copy plays, a second on the same folder says so in one line and leaves without touching the
// store, in a window as headless; once the first is gone, even killed, the folder is free again.
TEST(DataFolder, OneCopyOfTheGameAtATimeUsesADataFolder) {
    const fs::path d = playedFolder("one-copy");
    RunningProgram first(
        {"--headless", "--data-dir", d.string(), "--frames", "100000000", "--script", writeScript(d, "@1 dump\n")});
    ASSERT_EQ(first.nextLine().rfind("{\"frame\":1,", 0), 0u) << "the first copy did not start";
    const auto before = contents(d);
    for (bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "in a window" : "headless");
        std::vector<std::string> args = {"--frames", "2", "--data-dir", d.string()};
        if (!windowed) args.insert(args.begin(), "--headless");
        const auto second = runProgram(args);
        EXPECT_EQ(second.code, 1);
        EXPECT_EQ(second.err,
                  "pistol-range: the data folder " + d.string() + " is in use by another copy of the game\n");
        EXPECT_EQ(second.out, "");
        EXPECT_EQ(contents(d), before) << "the second copy touched the folder";
    }
    first.kill();
    EXPECT_EQ(first.wait(), -1);
    const auto after = runProgram({"--headless", "--frames", "2", "--data-dir", d.string()});
    EXPECT_EQ(after.code, 0) << after.err;
    EXPECT_EQ(after.err, "");
}

// The store line shows what the file holds once the closing save is done, says when the file cannot be
// read, and is JSON whatever the store holds.
TEST(DataFolder, TheStoreLineShowsTheFileAfterTheClosingSave) {
    // A save that another program's lock held back lands in the closing save, after the lock is let go.
    {
        const fs::path d = playedFolder("line-after-close");
        Raw other(d / "store.sqlite");
        ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
        RunningProgram run({"--headless", "--data-dir", d.string(), "--frames", "340", "--script",
                            writeScript(d, "@300 tap menyDistance\n@320 dump\n")});  // after the splash
        ASSERT_EQ(run.nextLine().rfind("{\"frame\":320,", 0), 0u);
        ASSERT_TRUE(other.exec("ROLLBACK"));
        const std::string line = run.nextLine();
        EXPECT_EQ(run.wait(), 0) << run.err();
        EXPECT_NE(line.find("\"fireDistance\":25,"), std::string::npos) << line.substr(0, 200);
        const auto said = outputLines(run.err());
        ASSERT_EQ(said.size(), 2u) << run.err();
        EXPECT_NE(said[0].find("could not save"), std::string::npos) << said[0];
        EXPECT_NE(said[1].find("takes saves again"), std::string::npos) << said[1];
    }
    // A store held past the wait at start-up is not read, but the line shows what the file holds.
    {
        const fs::path d = playedFolder("line-unread");
        Raw other(d / "store.sqlite");
        ASSERT_TRUE(other.exec("UPDATE kv SET value = 150 WHERE key = 'ochki_1A'"));
        ASSERT_TRUE(other.exec("PRAGMA journal_mode=DELETE"));
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
        const auto r = runProgram({"--headless", "--frames", "2", "--data-dir", d.string()});
        EXPECT_EQ(r.code, 0);
        EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
        EXPECT_NE(r.out.find("\"ochki_1A\":150,"), std::string::npos) << r.out.substr(0, 200);
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), ':'), 330) << "not every entry: " << r.out.substr(0, 200);
    }
    // A path that is no file: never opened, and the line says so.
    {
        const fs::path d = freshDir("line-fifo");
        ASSERT_EQ(mkfifo((d / "store.sqlite").c_str(), 0644), 0);
        const auto r = runProgram({"--headless", "--frames", "2", "--data-dir", d.string()});
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out,
                  "{\"store\":null,\"store_error\":\"" + (d / "store.sqlite").string() + " is a FIFO, not a file\"}\n");
        EXPECT_NE(r.err.find("is a FIFO, not a file; the store is left alone"), std::string::npos) << r.err;
    }
    // Keys another program wrote, with bytes that are not UTF-8 and with control codes.
    {
        const fs::path d = playedFolder("line-odd-keys");
        ASSERT_TRUE(Raw(d / "store.sqlite")
                        .exec("INSERT INTO kv VALUES(CAST(x'ff6b6579' AS TEXT), 1), ('a' || char(27) || '[2J', 2), "
                              "('big', 1e999)"));
        const auto r = runProgram({"--headless", "--frames", "3", "--data-dir", d.string(), "--script",
                                   writeScript(d, "@1 dump\n@2 dump\n")});
        EXPECT_EQ(r.code, 0) << r.err;
        const auto lines = outputLines(r.out);
        ASSERT_EQ(lines.size(), 3u);
        for (const auto& line : lines) EXPECT_EQ(testing_support::jsonFault(line), "") << line.substr(0, 200);
        EXPECT_NE(lines[2].find("\"\\ufffdkey\":1"), std::string::npos);
        EXPECT_NE(lines[2].find("\"a\\u001b[2J\":2"), std::string::npos);
        EXPECT_NE(lines[2].find("\"big\":null"), std::string::npos);
    }
}
