// Runs the real program, as a player or a script would.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/program.h"

namespace fs = std::filesystem;
using testing_support::freshDir;
using testing_support::runProgram;

using testing_support::writeScript;

namespace {
int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }
}  // namespace

TEST(Program, DumpLineThenStoreLine) {
    fs::path d = freshDir("dump");
    auto r = runProgram({"--headless", "--frames", "3", "--data-dir", d.string(), "--script", writeScript(d, "@2 dump\n")});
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
