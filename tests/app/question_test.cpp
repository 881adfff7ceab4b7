// The end-of-series question answered "no" through the real program, on either stick side with either
// firing method: the tap that answers it spends no cartridge and leaves the stick where it was.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/program.h"

using testing_support::freshDir;
using testing_support::runProgram;
using testing_support::writeScript;

namespace {

// The element's entry in a dump line.
std::string entry(const std::string& dump, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("\\{\"name\":\"" + name + "\",[^}]*\\}"))) return "";
    return m[0];
}

}  // namespace

TEST(QuestionScript, NoResumesTheSeriesWithoutAShotOnEitherSideWithEitherFiringMethod) {
    struct Layout {
        bool left, button;
    };
    for (Layout l : {Layout{false, false}, Layout{true, false}, Layout{false, true}, Layout{true, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << (l.left ? "stick left" : "stick right") << ", " << (l.button ? "fire button" : "on release"));
        std::string script;
        if (l.left) script += "@300 tap menyMesto\n";
        if (l.button) script += "@304 tap menyVistrel\n";
        script +=
            "@308 tap menyPlay\n"
            "@420 back-down\n"
            "@422 back-up\n"
            "@430 dump\n"
            "@440 tap exitFireNo\n"
            "@480 dump\n";
        const auto dir = freshDir("question");
        auto run = runProgram(
            {"--headless", "--size", "1280x768", "--data-dir", dir.string(), "--script", writeScript(dir, script)});
        ASSERT_EQ(run.code, 0) << run.err;
        const auto lines = testing_support::outputLines(run.out);
        ASSERT_EQ(lines.size(), 3u) << run.out;
        const std::string& open = lines[0];
        const std::string& after = lines[1];
        ASSERT_NE(entry(open, "exitFireNo").find("\"enabled\":true"), std::string::npos) << open;
        EXPECT_NE(entry(after, "exitFireNo").find("\"enabled\":false"), std::string::npos);
        // The answer clicks, and no shot is heard; every cartridge is still shown.
        EXPECT_NE(after.find("\"source\":\"exitFireNo\""), std::string::npos) << after;
        EXPECT_EQ(after.find("\"clip\":\"shot"), std::string::npos) << after;
        EXPECT_NE(entry(after, "uprIndPatron15").find("\"enabled\":true"), std::string::npos);
        // The knob has not moved.
        const std::string knob = entry(open, "joyCentr");
        ASSERT_NE(knob.find("\"enabled\":true"), std::string::npos) << open;
        EXPECT_EQ(entry(after, "joyCentr"), knob);
    }
}
