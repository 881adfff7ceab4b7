#include <gtest/gtest.h>

#include <cstdlib>
#include <locale>
#include <string>

#include "engine/sdl/locale_names.h"

TEST(Locale, CodesMapToTheEnglishNamesOfTheirLanguages) {
    struct Case {
        const char* code;
        const char* name;
    } cases[] = {
        {"ru", "Russian"},      {"ru_RU", "Russian"},    {"uk", "Ukrainian"},     {"uk-UA", "Ukrainian"},
        {"be", "Belarusian"},   {"BE_by", "Belarusian"}, {"en", "English"},       {"en_US.UTF-8", "English"},
        {"de", "German"},       {"fr_CA", "French"},     {"pt-BR", "Portuguese"}, {"zh", "Chinese"},
        {"kk", "Kazakh"},       {"pl", "Polish"},        {"", "English"},         {"xx", "English"},
        {"russian", "English"}, {"C", "English"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::sdl::languageNameForLocale(c.code), c.name) << c.code;
}

namespace {
struct Separator : std::numpunct<wchar_t> {
    explicit Separator(wchar_t point) : c(point) {}
    wchar_t do_decimal_point() const override { return c; }
    wchar_t c;
};
std::locale withSeparator(wchar_t c) { return std::locale(std::locale::classic(), new Separator(c)); }
}  // namespace

TEST(Locale, TheDecimalSeparatorComesFromTheNumberFormat) {
    EXPECT_EQ(engine::sdl::decimalSeparatorOf(std::locale::classic()), ".");
    EXPECT_EQ(engine::sdl::decimalSeparatorOf(withSeparator(L',')), ",");
    EXPECT_EQ(engine::sdl::decimalSeparatorOf(withSeparator(L'\u066B')), "\u066B");  // two bytes in UTF-8
    // Nothing that would not read as a separator: a digit, a control, a space, half a surrogate pair.
    for (wchar_t c : {L'5', L'\n', L' ', L'\0', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x85)})
        EXPECT_EQ(engine::sdl::decimalSeparatorOf(withSeparator(c)), ".") << static_cast<int>(c);
}

TEST(Locale, TheUsersNumericLocaleDecidesAndAMissingOneGivesAPoint) {
    const char* saved = std::getenv("LC_ALL");
    const std::string keep = saved ? saved : "";
    for (const char* name : {"C", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
        setenv("LC_ALL", name, 1);
        EXPECT_EQ(engine::sdl::userDecimalSeparator(), ".") << name;
    }
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
}
