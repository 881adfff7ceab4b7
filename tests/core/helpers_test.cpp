// The language rule and the number formats that every text uses.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "core/basicModule.h"
#include "core/language.h"
#include "core/number_format.h"
#include "core_run.h"

// Each name is checked twice, once through the bare predicate and once through a whole run whose
// platform reports it. The match is exact, so a change of case ("russian") or a trailing space
// ("Russian ") already makes it false.
TEST(LanguageRule, ExactlyThreeNamesReadRussian) {
    const std::pair<const char*, bool> cases[] = {
        {"Russian", true},  {"Ukrainian", true}, {"Belarusian", true}, {"English", false}, {"", false},
        {"russian", false}, {"Russian ", false}, {"Kazakh", false},    {"German", false},
    };
    for (const auto& [name, russian] : cases) {
        EXPECT_EQ(core::isRussianLanguage(name), russian) << name;
        testing_support::RunOptions o;
        o.language = name;
        auto run = core_test::coreRun({}, o);
        EXPECT_EQ(basicModule::Lanquage, name[0] ? name : "English");  // empty: the platform's own name
        EXPECT_EQ(core::languageIsRussian(), name[0] ? russian : false) << name;
    }
}

TEST(NumberFormat, IntegersArePlainDecimal) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {1234567, "1234567"}, {-5, "-5"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(core::formatInt(value), text);
}

// The exact tie 0.25 gives "0.3", so halves go away from zero, not to the even digit. 12.35f and
// 0.05f lie a hair above their decimal forms and round up anyway. A negative that rounds to zero
// loses its sign: -0.04 gives "0.0".
TEST(NumberFormat, OneDecimalToTheNearestTenth) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0.0"},  {12.34f, "12.3"},        {12.35f, "12.4"},         {0.25f, "0.3"},
        {0.05f, "0.1"}, {9.96f, "10.0"},         {-0.5f, "-0.5"},          {-0.04f, "0.0"},
        {3.0f, "3.0"},  {100000.0f, "100000.0"}, {1e10f, "10000000000.0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(core::formatF1(value, "."), text) << value;
}

TEST(NumberFormat, TheDecimalSeparatorIsThePlatformsAskedOnceAtStartUp) {
    struct CommaPlatform : engine::PlatformBackend {
        int asked = 0;
        std::string decimalSeparator() override {
            ++asked;
            return ",";
        }
    };
    // The runtime takes ownership below, so a reference is kept to read the counter; moving the
    // pointer leaves the object where it is, and it must not be used after `rt` is gone.
    auto owner = std::make_unique<CommaPlatform>();
    CommaPlatform& platform = *owner;
    engine::Runtime rt({}, std::move(owner));
    rt.frame(0.1f);
    rt.frame(0.1f);
    EXPECT_EQ(core::formatF1(12.34f), "12,3");
    EXPECT_EQ(core::formatF1(-0.5f), "-0,5");
    EXPECT_EQ(core::formatInt(1234), "1234");
    // Construction, two frames and the calls above cost a single query, so the one-argument form
    // works from a remembered separator.
    EXPECT_EQ(platform.asked, 1);
    // A separator of more than one byte goes in whole.
    EXPECT_EQ(core::formatF1(3.0f, "\u066B"), "3\u066B0");
}
