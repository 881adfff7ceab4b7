// Runs the real program, as a player or a script would.
#include "support/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;
using testing_support::freshDir;
using testing_support::runProgram;

using testing_support::writeScript;

namespace {
int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }
}  // namespace

TEST(Program, DumpLineThenStoreLine) {
    fs::path d = freshDir("dump");
    auto r =
        runProgram({"--headless", "--frames", "3", "--data-dir", d.string(), "--script", writeScript(d, "@2 dump\n")});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(lines(r.out), 2) << r.out;
    EXPECT_EQ(r.out.rfind("{\"frame\":2,", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\n{\"store\":{"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(d / "store.sqlite"));
}

TEST(Program, BadScriptStopsBeforeTheStoreIsTouched) {
    fs::path d = freshDir("bad");
    for (const char* text : {"@1 dump\n@2 tap noSuchButton\n", "@1 dump\n@2 wave\n", "@1 watch no/such/object\n"}) {
        auto r = runProgram({"--headless", "--data-dir", d.string(), "--script", writeScript(d, text)});
        EXPECT_EQ(r.code, 2) << text;
        EXPECT_NE(r.err.find("line "), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(d / "store.sqlite")) << text;
    }
}

TEST(Program, UnknownOptionsAreErrors) {
    EXPECT_EQ(runProgram({"--no-such-option"}).code, 2);
    EXPECT_EQ(runProgram({"--size", "12"}).code, 2);
    auto help = runProgram({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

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
        if (windowed && r.code != 0 && r.err.find("no window") != std::string::npos)
            GTEST_SKIP() << "no offscreen window on this machine: " << r.err;
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "") << "the lines go to --out";
        std::ifstream in(d / "out.jsonl");
        for (std::string l; std::getline(in, l);) lines[windowed].push_back(l);
    }
    ASSERT_EQ(lines[1].size(), 3u);
    ASSERT_EQ(lines[0].size(), 3u);
    // The clocks differ (a window runs on the real one), so the frames, the names and the store are compared.
    auto shape = [](const std::string& dump) {
        std::string s;
        for (const char* key : {"\"frame\":", "\"path\":\"", "\"name\":\""}) {
            for (size_t at = dump.find(key); at != std::string::npos; at = dump.find(key, at + 1))
                s += dump.substr(at, dump.find_first_of(",\"", at + std::strlen(key)) - at) + ";";
        }
        return s;
    };
    for (int i = 0; i < 2; ++i) EXPECT_EQ(shape(lines[1][i]), shape(lines[0][i])) << "dump " << i;
    EXPECT_NE(lines[1][1].find("\"path\":\"menyPlay\""), std::string::npos) << lines[1][1];
    EXPECT_EQ(lines[1][2], lines[0][2]) << "the store line";
}

TEST(Program, AWindowedScriptNamingWhatTheSceneLacksStopsBeforeTheStore) {
    fs::path d = freshDir("windowed-bad");
    auto r = runProgram({"--data-dir", d.string(), "--script", writeScript(d, "@1 watch no/such/object\n")});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(d / "store.sqlite"));
}
