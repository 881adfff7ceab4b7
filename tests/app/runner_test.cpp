#include <gtest/gtest.h>

#include <sstream>

#include "app/options.h"
#include "app/parse.h"
#include "app/script.h"

TEST(Script, ParsesEventsInFrameOrder) {
    std::istringstream in("# a comment\n@3 dump\n@1 tap menyPlay  # start\n@2 touch-down 1 0.5 0.25\n@2 dt 0.1\n");
    app::Script s = app::parseScript(in);
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].kind, app::ScriptEvent::Tap);
    EXPECT_EQ(s.events[0].name, "menyPlay");
    EXPECT_EQ(s.events[1].kind, app::ScriptEvent::TouchDown);
    EXPECT_EQ(s.events[1].id, 1);
    EXPECT_FLOAT_EQ(s.events[1].y, 0.25f);
    EXPECT_EQ(s.events[3].kind, app::ScriptEvent::Dump);
    EXPECT_EQ(s.lastFrame(), 3);
}

TEST(Script, ErrorsNameTheirLine) {
    struct Case {
        const char* text;
        const char* expect;
    };
    for (Case c : {Case{"@1 dump\n@0 dump\n", "line 2:"}, Case{"dump\n", "line 1:"}, Case{"@1 jump\n", "unknown event"},
                   Case{"@1 dump\n\n@2 accel 1 2\n", "line 3:"}, Case{"@1 touch-down x 0 0\n", "touch id"},
                   Case{"@1 pointer-down 0.5 abc\n", "expected a number"}, Case{"@1 dt -1\n", "dt needs"},
                   Case{"@x dump\n", "line 1:"}, Case{"@9223372036854775807 tap menyPlay\n", "from 1 to 100000000"},
                   Case{"@100000001 dump\n", "from 1 to 100000000"}, Case{"@99999999999999999999 dump\n", "line 1:"}}) {
        std::istringstream in(c.text);
        try {
            app::parseScript(in);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
}

TEST(Script, TheLastReachableFrameIsAccepted) {
    std::istringstream in("@100000000 tap menyPlay\n");
    EXPECT_EQ(app::parseScript(in).lastFrame(), 100000001L);
}

TEST(Script, TextShownToThePlayerKeepsUtf8AndEscapesTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"menyPlay", "menyPlay"},
        {"\xd0\x9f\xd1\x83\xd1\x81\xd0\xba", "\xd0\x9f\xd1\x83\xd1\x81\xd0\xba"},  // Cyrillic stays
        {"a\x1b]0;x\x07"
         "b",
         "a\\x1b]0;x\\x07b"},
        {"tab\there\x7f", "tab\\x09here\\x7f"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},                         // a C1 control, well formed
        {"\xc0\xaf", "\\xc0\\xaf"},                // an overlong slash
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},       // a surrogate
        {"\xe2\x82", "\\xe2\\x82"},                // cut short
        {"\xf0\x9f\x8e\xaf", "\xf0\x9f\x8e\xaf"},  // a four-byte character stays
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(app::printable(in), out) << out;
}

TEST(Options, GoodAndBadValues) {
    app::Options o =
        app::parseOptions({"--headless", "--frames", "3", "--size", "800x480", "--dt", "0.05", "--seed", "9"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 3);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_FLOAT_EQ(o.dt, 0.05f);
    EXPECT_EQ(o.seed, 9u);
    // A language named in any letter case is the platform's spelling, which the language rule compares.
    EXPECT_EQ(app::parseOptions({"--language", "russian"}).language, "Russian");
    EXPECT_EQ(app::parseOptions({"--language", "UKRAINIAN"}).language, "Ukrainian");
    for (std::vector<std::string> bad : {std::vector<std::string>{"--frames", "0"},
                                         {"--frames"},
                                         {"--size", "800"},
                                         {"--dt", "0"},
                                         {"--bogus"},
                                         {"--seed", "-1"},
                                         {"--size", "10x10"},
                                         {"--frames", "100000001"}})
        EXPECT_THROW(app::parseOptions(bad), std::invalid_argument) << bad[0];
}
