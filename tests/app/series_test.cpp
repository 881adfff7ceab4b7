// A whole series through the real program: menu, start, fifteen aimed shots at the paper target, the
// results panel, back to the menu; then a second start of the program on the same data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/program.h"

namespace fs = std::filesystem;
using testing_support::freshDir;
using testing_support::runProgram;
using testing_support::writeScript;

namespace {
constexpr int kStart = 300;  // past the splash
constexpr int kFirstShot = 420;
constexpr int kShotEvery = 45;

// The paper drifts toward -x at 0.05 units a second from the first frame; hold the stick so that the
// line of sight leads to where the paper is at the release. The knob turns the view 35 degrees per
// screen width of its travel at distance 15.
std::string aimedSeries(int& lastFrame) {
    std::ostringstream s;
    s << "@" << kStart << " tap menyPlay\n";
    int release = kFirstShot;
    for (int i = 0; i < 15; ++i, release += kShotEvery) {
        const float x = -0.05f * static_cast<float>(release) / 60.0f;
        const float knob = 0.8f + std::atan(x / 16.0f) * 180.0f / 3.14159265f / 35.0f;
        s << "@" << release - 40 << " pointer-down " << knob << " 0.3\n";
        s << "@" << release << " pointer-up " << knob << " 0.3\n";
    }
    s << "@" << release + 90 << " dump\n";                 // the results panel is up
    s << "@" << release + 100 << " tap rezultatStrelb\n";  // any press returns to the menu
    s << "@" << release + 120 << " dump\n";
    lastFrame = release + 120;
    return s.str();
}

int storedInt(const std::string& storeLine, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(storeLine, m, std::regex("\"" + key + "\":(-?[0-9]+)"))) return -1;
    return std::stoi(m[1]);
}
}  // namespace

TEST(WholeSeries, AnAimedMagazineAtThePaperIsRatedRecordedAndKept) {
    fs::path dir = freshDir("series");
    int last = 0;
    auto first = runProgram(
        {"--headless", "--data-dir", dir.string(), "--script", writeScript(dir, aimedSeries(last), "series.txt")});
    ASSERT_EQ(first.code, 0) << first.err;
    auto out = testing_support::outputLines(first.out);
    ASSERT_EQ(out.size(), 3u) << first.out;

    // Every shot scored 5 to 10 points: 75 to 150 in all, and the panel rated it with its record line.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out[0], m, std::regex(R"(SCORE - ([0-9]+)\\nTIME - ([0-9]+\.[0-9]))"))) << out[0];
    const int score = std::stoi(m[1]);
    const std::string time = m[2];
    EXPECT_GE(score, 75);
    EXPECT_LE(score, 150);
    EXPECT_NE(out[0].find("IT IS THE NEW RECORD"), std::string::npos) << out[0];
    EXPECT_NE(out[0].find("TAP TO CONTINUE"), std::string::npos) << out[0];
    // Back in the menu, the best-result line shows the new record.
    EXPECT_NE(out[1].find("\"name\":\"menyPlay\",\"kind\":\"picture\",\"enabled\":true"), std::string::npos);
    EXPECT_NE(out[1].find("SCORE - " + std::to_string(score) + "  TIME - " + time), std::string::npos) << out[1];
    EXPECT_EQ(storedInt(out[2], "ochki_1A"), score);

    // A new start of the program finds the record in the store and shows it in the menu.
    auto second = runProgram({"--headless", "--data-dir", dir.string(), "--script",
                              writeScript(dir, "@" + std::to_string(kStart) + " dump\n", "menu.txt")});
    ASSERT_EQ(second.code, 0) << second.err;
    auto again = testing_support::outputLines(second.out);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_NE(again[0].find("SCORE - " + std::to_string(score) + "  TIME - " + time), std::string::npos) << again[0];
    EXPECT_EQ(again[1], out[2]) << "the store is unchanged by a run without a save";
}
