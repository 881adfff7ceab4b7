// Runs the real program, as a player or a script would.
#include "support/program.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using testing_support::freshDir;
using testing_support::runProgram;

using testing_support::writeScript;

namespace {
// Counts newline characters, so a last line without its newline is not counted.
int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }
}  // namespace

// The dump comes on frame 2 of 3, and the store line follows once the run is over.
TEST(Program, DumpLineThenStoreLine) {
    fs::path d = freshDir("dump");
    auto r =
        runProgram({"--headless", "--frames", "3", "--data-dir", d.string(), "--script", writeScript(d, "@2 dump\n")});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(lines(r.out), 2) << r.out;
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(r.out.rfind("{\"frame\":2,", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\n{\"store\":{"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(d / "store.sqlite"));
}

// Each script has one fault: an unknown button, an unknown command or an unknown object path. The
// first two start with a good dump line, so the missing store shows that a later line's fault is
// found before the run begins.
TEST(Program, BadScriptStopsBeforeTheStoreIsTouched) {
    fs::path d = freshDir("bad");
    for (const char* text : {"@1 dump\n@2 tap noSuchButton\n", "@1 dump\n@2 wave\n", "@1 watch no/such/object\n"}) {
        auto r = runProgram({"--headless", "--data-dir", d.string(), "--script", writeScript(d, text)});
        EXPECT_EQ(r.code, 2) << text;
        EXPECT_NE(r.err.find("line "), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(d / "store.sqlite")) << text;
    }
}

// A malformed value ends with the same code 2 as an unknown option; `--size` takes a width and a
// height, as in 400x240.
TEST(Program, UnknownOptionsAreErrors) {
    EXPECT_EQ(runProgram({"--no-such-option"}).code, 2);
    EXPECT_EQ(runProgram({"--size", "12"}).code, 2);
    auto help = runProgram({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

// Plays one script headless, then in a window, each in its own fresh folder so that neither run
// reads the other's store.
TEST(Program, AWindowedRunWritesTheSameDumpAndStoreLinesAsAHeadlessOne) {
    const std::string script = "@1 watch uprCamera\n@2 dump\n@4 watch menyPlay\n@4 dump\n";
    std::vector<std::string> lines[2];
    for (int windowed = 0; windowed < 2; ++windowed) {
        fs::path d = freshDir(windowed ? "windowed-dump" : "headless-dump");
        std::vector<std::string> args = {"--size",     "400x240",
                                         "--data-dir", d.string(),
                                         "--script",   writeScript(d, script),
                                         "--out",      (d / "out.jsonl").string()};
        if (!windowed) args.insert(args.begin(), "--headless");
        auto r = runProgram(args);
        // Only a windowed run that failed for want of a window skips the test; any other failure
        // reaches the assertion below.
        if (windowed && r.code != 0 && r.err.find("no window") != std::string::npos)
            GTEST_SKIP() << "no offscreen window on this machine: " << r.err;
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "") << "the lines go to --out";
        std::ifstream in(d / "out.jsonl");
        for (std::string l; std::getline(in, l);) lines[windowed].push_back(l);
    }
    // Two dumps and the store line; the fixed indexes below rely on this count.
    ASSERT_EQ(lines[1].size(), 3u);
    ASSERT_EQ(lines[0].size(), 3u);
    // The clocks differ (a window runs on the real one), so the frames, the names and the store are compared.
    auto shape = [](const std::string& dump) {
        std::string s;
        // Gathers all the frames first, then the paths, then the names, keeping the order of the
        // dump within each group.
        for (const char* key : {"\"frame\":", "\"path\":\"", "\"name\":\""}) {
            // Copies from the key to the next comma or quote, so `"frame":2,` gives `"frame":2;`.
            // The search for that end starts past the key, because the key holds quotes itself.
            for (size_t at = dump.find(key); at != std::string::npos; at = dump.find(key, at + 1))
                s += dump.substr(at, dump.find_first_of(",\"", at + std::strlen(key)) - at) + ";";
        }
        return s;
    };
    for (int i = 0; i < 2; ++i) EXPECT_EQ(shape(lines[1][i]), shape(lines[0][i])) << "dump " << i;
    // The script's watch and dump of menyPlay share frame 4, so the watch has to take effect
    // before the dump written after it.
    EXPECT_NE(lines[1][1].find("\"path\":\"menyPlay\""), std::string::npos) << lines[1][1];
    // No clock value is allowed for here: the store lines must match in full.
    EXPECT_EQ(lines[1][2], lines[0][2]) << "the store line";
}

// Headless and in a window alike: the refusal comes before any window opens.
TEST(Program, ARefusedRunLeavesAnEarlierOutputAndTheStoreAsTheyWere) {
    const fs::path d = freshDir("refused-out");
    // A first good run makes the store, giving the refused runs something to leave alone.
    ASSERT_EQ(runProgram({"--headless", "--frames", "2", "--data-dir", d.string()}).code, 0);
    const fs::path store = d / "store.sqlite";
    const fs::path out = d / "earlier.jsonl";
    std::ofstream(out) << "kept\n";
    auto bytes = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string storeBefore = bytes(store);
    struct Case {
        std::string script, out, says;
    };
    // Each case has a single fault. The frame number in the second is the largest a signed 64-bit
    // integer holds, and it must still get the message about the range.
    const Case cases[] = {
        {writeScript(d, "@2 tap noSuchButton\n", "name.txt"), out.string(), "no screen element"},
        {writeScript(d, "@9223372036854775807 tap menyPlay\n", "frame.txt"), out.string(), "from 1 to 100000000"},
        {d.string(), out.string(), "cannot read script"},  // a folder is no script
        {writeScript(d, "@1 dump\n", "good.txt"), store.string(), "names the store"},
        {writeScript(d, "@1 dump\n", "good.txt"), store.string() + "-wal", "names the store"},
    };
    for (bool windowed : {false, true})
        for (const Case& c : cases) {
            std::vector<std::string> args = {"--data-dir", d.string(), "--script", c.script, "--out", c.out};
            if (!windowed) args.insert(args.begin(), "--headless");
            auto r = runProgram(args);
            EXPECT_EQ(r.code, 2) << c.says << (windowed ? " in a window" : "");
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            // Checked in the store cases too, although their --out names another file.
            EXPECT_EQ(bytes(out), "kept\n") << c.says;
            EXPECT_EQ(bytes(store), storeBefore) << c.says;
        }
}

// Control codes and stray bytes from a script must come out as visible text such as \x1b, since a
// terminal would act on the raw ones.
TEST(Program, ScriptFaultsReachTheTerminalEscaped) {
    const fs::path d = freshDir("escaped");
    auto r = runProgram(
        {"--headless", "--data-dir", d.string(), "--script", writeScript(d, "@1 tap \x1b]0;owned\x07\n@2 \xff\n")});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.find_first_of("\x1b\x07\xff"), std::string::npos) << r.err;
    // This byte stands only on the script's second line, so the fault there is reported along with
    // the one on the first.
    EXPECT_NE(r.err.find("\\xff"), std::string::npos) << r.err;
    r = runProgram({"--headless", "--data-dir", d.string(), "--script", writeScript(d, "@2 tap \x1b[2J\n")});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("no screen element named \"\\x1b[2J\""), std::string::npos) << r.err;
    // A NUL is shown, so the message never names a real element; a long name is cut short.
    r = runProgram(
        {"--headless", "--data-dir", d.string(), "--script", writeScript(d, std::string("@1 tap menyPlay\0x\n", 18))});
    EXPECT_EQ(r.code, 2);
    // The script's length is given as 18 (15 characters, the NUL, the x and the newline), because
    // a plain C string would end at the NUL and name the real menyPlay.
    EXPECT_NE(r.err.find("no screen element named \"menyPlay\\x00x\""), std::string::npos) << r.err;
    r = runProgram({"--headless", "--data-dir", d.string(), "--script",
                    writeScript(d, "@1 tap " + std::string(4000, 'n') + "\n")});
    EXPECT_EQ(r.code, 2);
    // Of the 4000 letters 80 are shown, and the dots stand outside the closing quote, so they
    // cannot be taken for part of the name.
    EXPECT_NE(r.err.find("named \"" + std::string(80, 'n') + "\"...\n"), std::string::npos) << r.err;
    EXPECT_LT(r.err.size(), 300u) << r.err;
}

TEST(Program, AnOptionOfTheOtherModeIsIgnoredWithOneLineSayingSo) {
    const fs::path d = freshDir("other-mode");
    // The last case gives --dt in its own mode and expects silence.
    struct Case {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"--headless", "--fullscreen"}, "pistol-range: --fullscreen is for a window; ignored with --headless\n"},
        {{"--dt", "0.1"},
         "pistol-range: --dt is for --headless runs; ignored in a window, which takes the real clock's time\n"},
        {{"--headless", "--dt", "0.1"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--frames", "2", "--size", "320x192", "--data-dir", d.string()});
        auto r = runProgram(args);
        EXPECT_EQ(r.code, 0) << r.err;
        // Compares the whole error output, so any further message fails the test as well.
        EXPECT_EQ(r.err, c.line);
    }
}

TEST(Program, AWindowWithNoDisplayToOpenOnSaysSoAndStopsUnlessTheDriverWasAskedFor) {
    const fs::path d = freshDir("no-display");
    // An empty runtime folder: no Wayland compositor of the machine's own is reached either.
    const fs::path runtime = d / "runtime";
    fs::create_directory(runtime);
    // The XDG rules want the runtime folder open to its owner alone.
    fs::permissions(runtime, fs::perms::owner_all);
    const std::vector<testing_support::EnvironmentChange> noDisplay = {
        {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"XDG_RUNTIME_DIR", runtime.string()}};
    // Works on a copy, since the loop below starts again from noDisplay and adds a driver of its
    // own.
    auto unset = noDisplay;
    unset.emplace_back("SDL_VIDEODRIVER", std::nullopt);
    auto r = runProgram({"--frames", "2", "--data-dir", d.string(), "--out", (d / "out.jsonl").string()}, unset);
    // The code is 1, not the 2 of a refused command line: the options are fine, but the machine
    // cannot serve them.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "pistol-range: no display to open a window on; use --headless to run without one\n");
    // The run stops before it makes either file.
    EXPECT_FALSE(fs::exists(d / "store.sqlite"));
    EXPECT_FALSE(fs::exists(d / "out.jsonl"));

    // Asked for by name, in any letter case and among others, the offscreen driver draws the window.
    for (const char* asked : {"offscreen", "x11,OFFSCREEN"}) {
        auto chosen = noDisplay;
        chosen.emplace_back("SDL_VIDEODRIVER", asked);
        r = runProgram({"--frames", "2", "--data-dir", d.string()}, chosen);
        EXPECT_EQ(r.code, 0) << asked << ": " << r.err;
        EXPECT_EQ(r.err.find("no display"), std::string::npos) << r.err;
    }
}

TEST(Program, WithoutASoundDeviceTheGameSaysSoInOneLineAndTheSoundLibraryNothing) {
    // On a machine with a sound card ALSA opens it and nothing at all is said.
    const fs::path d = freshDir("no-sound");
    auto r =
        runProgram({"--frames", "2", "--size", "320x192", "--data-dir", d.string()}, {{"SDL_AUDIODRIVER", "alsa"}});
    EXPECT_EQ(r.code, 0) << r.err;
    // None with a sound card, one without, so the test holds on both kinds of machine.
    EXPECT_LE(lines(r.err), 1) << r.err;
    // ALSA starts the messages it prints itself with these words.
    EXPECT_EQ(r.err.find("ALSA lib"), std::string::npos) << r.err;
}

TEST(Program, ABadPrivacyAddressIsReportedOncePerRun) {
    const fs::path d = freshDir("privacy-once");
    // Set in the test's own process for the program to inherit, and removed straight after the run
    // so that later tests do not see it.
    setenv("PISTOL_RANGE_PRIVACY_URL", "javascript:alert(1)", 1);
    auto r = runProgram({"--headless", "--frames", "2", "--data-dir", d.string()});
    unsetenv("PISTOL_RANGE_PRIVACY_URL");
    // A bad address does not stop the game.
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("PISTOL_RANGE_PRIVACY_URL"), std::string::npos) << r.err;
}

// Builds the store by hand before the game has ever run in the folder. SQLite allows NULL in a
// TEXT primary key, and the value column has no type, so both odd rows can be stored.
TEST(Program, RowsAnotherProgramLeftInTheStoreHarmNothing) {
    const fs::path d = freshDir("foreign-rows");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((d / "store.sqlite").string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE kv(key TEXT PRIMARY KEY, value); INSERT INTO kv VALUES(NULL, 1), "
                           "('fireDistance', 25), ('note', 'text')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the run, so the program does not share the file with this connection.
    sqlite3_close(db);
    auto r = runProgram({"--headless", "--frames", "2", "--data-dir", d.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The good row is still read although it sits between the two odd ones.
    EXPECT_NE(r.out.find("\"fireDistance\":25,"), std::string::npos) << r.out;
    // The row holding text is left out of the store line, and the empty error output above shows
    // it is passed over silently.
    EXPECT_EQ(r.out.find("note"), std::string::npos) << r.out;
}
