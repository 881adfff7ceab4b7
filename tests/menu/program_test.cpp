// The menu through the real program's headless runner, as a script sees it.
#include "support/program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "engine/store.h"

namespace fs = std::filesystem;
using testing_support::freshDir;
using testing_support::runProgram;
using testing_support::writeScript;
// Runs the real program headless with a small script and judges it by its exit code, its printed
// lines and the store file it leaves behind. Each test takes its own data directory, writes timed
// taps, back presses and dumps into a script there, and waits for the run to end. The output then
// holds one line for each dump reached, in script order, and the store as the last line. Exit code
// and line count are asserted before lines are indexed, because a run that stopped early would
// leave fewer of them.
const auto lines = testing_support::outputLines;

namespace {

// The dumped entry of one screen element: its JSON object as text.
std::string elementOf(const std::string& dump, const std::string& name) {
    // The closing quote is part of the key, so looking for exitGame does not stop at exitGameNo.
    // The match also needs name to be the first member of the object.
    const std::string key = "{\"name\":\"" + name + "\"";
    const size_t at = dump.find(key);
    if (at == std::string::npos) return "";
    // The entry ends at the first closing brace, so this holds for flat objects; a nested one
    // would cut the text short.
    return dump.substr(at, dump.find('}', at) - at + 1);
}

// An element absent from the dump gives empty text and so counts as not enabled.
bool enabledIn(const std::string& dump, const std::string& name) {
    return elementOf(dump, name).find("\"enabled\":true") != std::string::npos;
}

}  // namespace

TEST(MenuProgram, TheMenuAppearsAndTheSplashGoes) {
    fs::path d = freshDir("menu-splash");
    // The second dump must come after the 3 s hold and the 1.25 s fade, 4.25 s together, which
    // would be 255 frames at 60 a second.
    auto r = runProgram({"--headless", "--data-dir", d.string(), "--script", writeScript(d, "@1 dump\n@270 dump\n")});
    ASSERT_EQ(r.code, 0) << r.err;
    auto out = lines(r.out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(enabledIn(out[0], "zastavka"));
    EXPECT_FALSE(enabledIn(out[1], "zastavka"));
    for (const char* n : {"menyPlay", "menyPistol", "menyMishen1", "menyMarkerMishen", "hightScore", "menyPolicy"})
        EXPECT_TRUE(enabledIn(out[1], n)) << n;
    for (const char* n : {"exitGame", "exitFire", "maskaZatenen"}) EXPECT_FALSE(enabledIn(out[1], n)) << n;
}

// Taps at the menu beneath the splash choose nothing and start nothing; the quit question asked over it is
// answered there.
TEST(MenuProgram, TapsUnderTheSplashReachNothingButItsQuestionIsAnswered) {
    fs::path d = freshDir("menu-under-splash");
    auto r = runProgram({"--headless", "--data-dir", d.string(), "--script",
                         writeScript(d,
                                     "@60 tap menyMishen6\n@80 tap menyPlay\n@90 back-down\n@91 back-up\n@100 dump\n"
                                     "@110 tap exitGameNo\n@120 dump\n")});
    ASSERT_EQ(r.code, 0) << r.err;
    auto out = lines(r.out);
    ASSERT_EQ(out.size(), 3u) << r.out;
    // Frames 100 and 120 both fall under the splash: the first dump shows the question open, the
    // second shows it answered.
    for (const std::string& dump : {out[0], out[1]}) {
        EXPECT_TRUE(enabledIn(dump, "zastavka"));
        EXPECT_TRUE(enabledIn(dump, "menyPlay")) << "the menu is still up";
        EXPECT_FALSE(enabledIn(dump, "score")) << "no series began";
    }
    EXPECT_TRUE(enabledIn(out[0], "exitGame"));
    EXPECT_TRUE(enabledIn(out[0], "exitGameNo"));
    EXPECT_FALSE(enabledIn(out[1], "exitGame")) << "the no answer closed it";
    // The store line still has exercise 1, so the tap on menyMishen6 at frame 60 did not get
    // through.
    EXPECT_NE(out[2].find("\"tip_Mishen\":1,"), std::string::npos);
}

TEST(MenuProgram, APressIsStoredWithinTheFrameAfterIt) {
    fs::path d = freshDir("menu-store");
    // The frame limit ends the run right after the tap, so a save that came any later would be
    // missed and the test would fail.
    auto r = runProgram({"--headless", "--frames", "301", "--data-dir", d.string(), "--script",
                         writeScript(d, "@300 tap menyDistance\n")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"fireDistance\":25"), std::string::npos);
    // Opening the file after the program has ended proves that the value reached the disk, not
    // just the printed text.
    engine::KeyValueStore store((d / "store.sqlite").string());
    EXPECT_EQ(store.getInt("fireDistance"), 25);
}

TEST(MenuProgram, QuitYesEndsTheProgramCleanlyWithTheStoreIntact) {
    fs::path d = freshDir("menu-quit");
    auto r = runProgram({"--headless", "--data-dir", d.string(), "--script",
                         writeScript(d,
                                     "@300 tap menyPistol\n@310 back-down\n@311 back-up\n@320 tap exitGameYes\n"
                                     "@320 dump\n@900 dump\n")});
    ASSERT_EQ(r.code, 0) << r.err;
    auto out = lines(r.out);
    ASSERT_EQ(out.size(), 2u) << r.out;  // the run ended at the answer: one dump, then the store
    EXPECT_NE(out[0].find("\"quit\":true"), std::string::npos);
    EXPECT_TRUE(enabledIn(out[0], "exitGame"));
    // Searching backwards from position 0 can match at the start alone, so this is a starts-with
    // test.
    EXPECT_EQ(out[1].rfind("{\"store\":{", 0), 0u);
    engine::KeyValueStore store((d / "store.sqlite").string());
    EXPECT_TRUE(store.movedAsideTo().empty());
    EXPECT_EQ(store.entries().size(), 329u);
    EXPECT_EQ(store.getInt("selectPistol"), 1);
}

TEST(MenuProgram, RussianLanguagesShowOnlyRussianTextsAndPictures) {
    for (const char* language : {"Russian", "Ukrainian", "Belarusian"}) {
        fs::path d = freshDir(std::string("menu-lang-") + language);
        auto r = runProgram({"--headless", "--language", language, "--data-dir", d.string(), "--script",
                             writeScript(d, "@2 back-down\n@3 dump\n")});
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string dump = lines(r.out).at(0);
        EXPECT_EQ(dump.find("Eng\""), std::string::npos) << language;
        std::smatch m;
        // Matches a text value with at least one Latin letter between its quotes; digits and
        // punctuation may stay.
        const std::regex latinText("\"text\":\"[^\"]*[A-Za-z][^\"]*\"");
        EXPECT_FALSE(std::regex_search(dump, m, latinText)) << language << ": " << m.str();
        // These positive checks keep a dump without any texts from passing the two searches above.
        EXPECT_NE(dump.find("ЛУЧШИЙ РЕЗУЛЬТАТ"), std::string::npos);
        EXPECT_NE(dump.find("ВЫЙТИ ИЗ ИГРЫ ?"), std::string::npos);
        EXPECT_NE(dump.find("menyPlayRus"), std::string::npos);
    }
}
