/*
 * Feeds text held in memory to the script parser, the option parser and the JSON string writer,
 * and compares what comes back. Bad input to either parser has to end in std::invalid_argument,
 * and for scripts the message is checked as well. The writer's output is compared with an expected
 * text and then read by a separate JSON checker, which is itself shown broken samples so that its
 * approval means something.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "app/json.h"
#include "app/options.h"
#include "app/parse.h"
#include "app/script.h"
#include "support/json_check.h"

TEST(Script, ParsesEventsInFrameOrder) {
    // The dump of frame 3 is written first and must come out last, at index 3. The touch-down
    // stays ahead of the dt written after it, so events of one frame keep the order of their
    // lines.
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
    using namespace std::string_literals;  // the texts may hold a NUL
    struct Case {
        std::string text, expect;
    };
    // Each expected text is only a part of the message. The line of 5000 letters fails on its
    // length; the one of 4000 letters has 4003 bytes, passes that bound and fails as an unknown
    // event, its name quoted only up to 80 letters.
    const Case cases[] = {
        {"@1 dump\n@0 dump\n", "line 2:"},
        {"dump\n", "line 1:"},
        {"@1 jump\n", "unknown event"},
        {"@1 dump\n\n@2 accel 1 2\n", "line 3:"},
        {"@1 touch-down x 0 0\n", "touch id"},
        {"@1 pointer-down 0.5 abc\n", "expected a number"},
        {"@1 dt -1\n", "dt needs"},
        {"@x dump\n", "line 1:"},
        {"@9223372036854775807 tap menyPlay\n", "from 1 to 100000000"},
        {"@100000001 dump\n", "from 1 to 100000000"},
        {"@99999999999999999999 dump\n", "line 1:"},
        {"@1\0 dump\n"s, "found \"@1\\x00\""},  // a NUL ends no number
        {"@1 dump\n@2 dt 0.5\0\n"s, "line 2: expected a number, found \"0.5\\x00\""},
        {"@1 " + std::string(5000, 'w') + "\n", "line 1: longer than 4096 bytes"},
        {"@1 " + std::string(4000, 'w') + "\n", "unknown event \"" + std::string(80, 'w') + "\"..."},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        try {
            app::parseScript(in);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
}

namespace {
// A script whose first line never ends, counting what the parser takes of it.
struct EndlessLine : std::streambuf {
    std::size_t taken = 0;
    char x = 'x';
    // The buffer holds a single byte, so each byte read costs one call and `taken` counts them. It
    // never reports the end, so a parser that waited for the newline would not return.
    int_type underflow() override {
        ++taken;  // one byte at a time
        setg(&x, &x, &x + 1);
        return traits_type::to_int_type(x);
    }
};
}  // namespace

TEST(Script, ALineBeyondTheBoundIsMalformedAndNeverHeldWhole) {
    EndlessLine endless;
    std::istream in(&endless);
    try {
        app::parseScript(in);
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "line 1: longer than 4096 bytes");
    }
    // One byte past the bound is enough to know that the line is too long.
    EXPECT_LE(endless.taken, app::kLongestScriptLine + 1);

    // At the bound a line is read; one byte more is not.
    const std::string tail = "  # " + std::string(app::kLongestScriptLine, '#');
    // "@2 dump" is 7 bytes, so a tail of the bound less 7 makes the line exactly as long as
    // allowed, the newline not counted.
    std::istringstream atBound("@1 dump\n@2 dump" + tail.substr(0, app::kLongestScriptLine - 7) + "\n");
    EXPECT_EQ(app::parseScript(atBound).events.size(), 2u);
    std::istringstream beyond("@1 dump\n@2 dump" + tail.substr(0, app::kLongestScriptLine - 6) + "\n");
    EXPECT_THROW(app::parseScript(beyond), std::invalid_argument);
}

TEST(Script, TheLastReachableFrameIsAccepted) {
    std::istringstream in("@100000000 tap menyPlay\n");
    // A tap adds one frame to the last frame, while the dump on frame 3 in the first test gives 3
    // itself.
    EXPECT_EQ(app::parseScript(in).lastFrame(), 100000001L);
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
    // The first element is spelled out because the bare brace lists after it take their type from
    // it.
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

TEST(Json, AnyBytesMakeAValidString) {
    // The bytes ED A0 80 would decode to a surrogate, which UTF-8 forbids, so they become three
    // replacements; the cut-off E2 82 becomes two.
    const std::pair<std::string, std::string> cases[] = {
        {"fireDistance", "\"fireDistance\""},
        {"a\"b\\c\nd\te", "\"a\\\"b\\\\c\\nd\\te\""},
        {"\xd0\x9f\xf0\x9f\x8e\xaf", "\"\xd0\x9f\xf0\x9f\x8e\xaf\""},  // UTF-8 stays
        {std::string("k\0\x1b\x7f", 4), "\"k\\u0000\\u001b\\u007f\""},
        {"\xc2\x9b", "\"\\u009b\""},  // a C1 control, written as itself
        {"\xff", "\"\\ufffd\""},      // each byte that is not UTF-8 is replaced
        {"ochki\xed\xa0\x80", "\"ochki\\ufffd\\ufffd\\ufffd\""},
        {"\xe2\x82", "\"\\ufffd\\ufffd\""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(app::jsonString(in), out) << out;
        EXPECT_EQ(testing_support::jsonFault(out), "") << out;
    }
    // The tests' own reader refuses what is not JSON.
    for (const char* bad : {"\"\xff\"", "\"a\x01\"", "{\"a\":1,}", "{\"a\":01}", "\"\\x41\"", "{} {}", "[1,]"})
        EXPECT_NE(testing_support::jsonFault(bad), "") << bad;
}
