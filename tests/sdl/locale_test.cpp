/*
 * Checks how a locale code turns into an English language name, which environment variable decides
 * the messages locale, and which decimal separator a number format yields. The mapping tests call
 * their functions directly on literal names. The variable test runs each row twice, once through a
 * lookup function that reads the row and once through the real process environment. Since that
 * environment is shared by the whole process, both tests that write to it put the old values back
 * before they end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <locale>
#include <optional>
#include <string>

#include "engine/sdl/locale_names.h"
#include "engine/sdl/platform.h"

// Letter case and whatever follows the language part make no difference: BE_by gives Belarusian
// and en_US.UTF-8 gives English. English is also the fallback for an empty, unknown or C locale,
// and for "russian", which is a name and not a code.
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

TEST(Locale, TheLanguageOptionMatchesANameInAnyLetterCase) {
    for (const char* name : {"russian", "RUSSIAN", "Russian", "rUsSiAn"})
        EXPECT_EQ(engine::sdl::platformLanguageName(name), "Russian") << name;
    EXPECT_EQ(engine::sdl::platformLanguageName("ukrainian"), "Ukrainian");
    EXPECT_EQ(engine::sdl::platformLanguageName("belarusian"), "Belarusian");
    // The capital inside the word shows that the known spelling comes back, not the input with its
    // first letter raised.
    EXPECT_EQ(engine::sdl::platformLanguageName("serbocroatian"), "SerboCroatian");
    // Names it does not know stay as they are, and so a prefix or a code is no name.
    for (const char* name : {"Klingon", "russ", "ru", ""}) EXPECT_EQ(engine::sdl::platformLanguageName(name), name);
}

namespace {
// The variables the messages locale is chosen from, in the order of the table below.
constexpr std::array<const char*, 4> kMessageVariables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
using Environment = std::array<const char*, 4>;  // nullptr: not set

// Copies the values into strings, because the pointers getenv returns may go stale once setenv
// runs. An empty optional means the variable was not set, which differs from set but empty.
struct SavedVariables {
    std::array<std::optional<std::string>, 4> saved;
    SavedVariables() {
        for (size_t i = 0; i < saved.size(); ++i)
            if (const char* v = std::getenv(kMessageVariables[i])) saved[i] = v;
    }
    // Runs on every way out of the test, so a variable that was unset is removed again and not
    // left as an empty string.
    ~SavedVariables() {
        for (size_t i = 0; i < saved.size(); ++i)
            if (saved[i])
                setenv(kMessageVariables[i], saved[i]->c_str(), 1);
            else
                unsetenv(kMessageVariables[i]);
    }
};
}  // namespace

TEST(Locale, TheLanguageComesFromTheVariablesGettextReadsInItsOrder) {
    struct Case {
        Environment env;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        // What messagesLocale must return, with any encoding suffix kept. In the row with LC_ALL=C
        // and LANG=ru_RU.UTF-8, LC_ALL wins, and being C it also switches LANGUAGE off, so the
        // result is C and the name English. C.UTF-8 does not switch it off.
        const char* locale;
        const char* name;
    } cases[] = {
        {{nullptr, "ru_RU.UTF-8", nullptr, "en_US.UTF-8"}, "ru_RU.UTF-8", "Russian"},
        {{nullptr, nullptr, "ru_RU.UTF-8", "en_US.UTF-8"}, "ru_RU.UTF-8", "Russian"},
        {{"ru", nullptr, nullptr, "en_US.UTF-8"}, "ru", "Russian"},
        {{nullptr, nullptr, nullptr, "uk_UA.UTF-8"}, "uk_UA.UTF-8", "Ukrainian"},
        {{nullptr, "en_GB.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"}, "en_GB.UTF-8", "English"},
        {{nullptr, nullptr, "be_BY.UTF-8", "en_US.UTF-8"}, "be_BY.UTF-8", "Belarusian"},
        // LANGUAGE outranks every locale, and only its first entry counts.
        {{"be:ru", "en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, "be", "Belarusian"},
        {{"en:ru", "ru_RU.UTF-8", nullptr, nullptr}, "en", "English"},
        {{":ru", nullptr, nullptr, "en_US.UTF-8"}, "ru", "Russian"},
        // Empty values are unset.
        {{"", "", "", "ru_RU.UTF-8"}, "ru_RU.UTF-8", "Russian"},
        // In the C locale (or none at all) gettext ignores LANGUAGE.
        {{"ru", nullptr, nullptr, nullptr}, "", "English"},
        {{"ru", "C", nullptr, "ru_RU.UTF-8"}, "C", "English"},
        {{"ru", nullptr, "POSIX", nullptr}, "POSIX", "English"},
        {{"ru", nullptr, nullptr, "C.UTF-8"}, "ru", "Russian"},
        {{nullptr, nullptr, nullptr, nullptr}, "", "English"},
    };
    // Must exist before the first setenv below. One is enough for the whole loop, as each row sets
    // or clears all four variables and inherits nothing from the row before.
    SavedVariables keep;
    for (const Case& c : cases) {
        // Stands in for getenv. The name is compared as a string, since comparing two char
        // pointers would compare addresses.
        auto variable = [&](const char* name) -> const char* {
            for (size_t i = 0; i < kMessageVariables.size(); ++i)
                if (std::string(name) == kMessageVariables[i]) return c.env[i];
            return nullptr;
        };
        const std::string label =
            std::string("LANGUAGE=") + (c.env[0] ? c.env[0] : "-") + " LC_ALL=" + (c.env[1] ? c.env[1] : "-") +
            " LC_MESSAGES=" + (c.env[2] ? c.env[2] : "-") + " LANG=" + (c.env[3] ? c.env[3] : "-");
        EXPECT_EQ(engine::sdl::messagesLocale(variable), c.locale) << label;
        // And the desktop's platform reads the same from the real environment.
        for (size_t i = 0; i < kMessageVariables.size(); ++i)
            if (c.env[i])
                setenv(kMessageVariables[i], c.env[i], 1);
            else
                unsetenv(kMessageVariables[i]);
        // A new platform for each row, made after the variables are in place, so nothing kept from
        // an earlier row can answer.
        EXPECT_EQ(engine::sdl::SdlPlatform().languageName(), c.name) << label;
    }
}

namespace {
struct Separator : std::numpunct<wchar_t> {
    explicit Separator(wchar_t point) : c(point) {}
    wchar_t do_decimal_point() const override { return c; }
    wchar_t c;
};
// The locale owns the facet and deletes it with its last copy. It replaces the classic wchar_t
// number format, because Separator inherits that facet's id.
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
    // A copy, since setenv may invalidate what saved points to; afterwards saved only tells
    // whether the variable was set.
    const std::string keep = saved ? saved : "";
    for (const char* name : {"C", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
        // LC_ALL outranks LC_NUMERIC and LANG, so the machine's own settings do not matter here.
        setenv("LC_ALL", name, 1);
        EXPECT_EQ(engine::sdl::userDecimalSeparator(), ".") << name;
    }
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
}
