#include <gtest/gtest.h>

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
