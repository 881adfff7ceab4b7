#include "engine/printable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(Printable, KeepsUtf8AndEscapesTheRest) {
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
         "\\xc2\\x9b31m"},                                   // a C1 control, well formed
        {"\xc0\xaf", "\\xc0\\xaf"},                          // an overlong slash
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                 // a surrogate
        {"\xe2\x82", "\\xe2\\x82"},                          // cut short
        {"\xf0\x9f\x8e\xaf", "\xf0\x9f\x8e\xaf"},            // a four-byte character stays
        {std::string("menyPlay\0x", 10), "menyPlay\\x00x"},  // a NUL is shown, not an end
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::printable(in), out) << out;
}

TEST(Printable, AQuotedTokenShowsAtMostAboutEightyCharacters) {
    const std::string cyrillic = "\xd0\x9f";  // two bytes a letter
    const std::pair<std::string, std::string> cases[] = {
        {"menyPlay", "\"menyPlay\""},
        {std::string(80, 'x'), "\"" + std::string(80, 'x') + "\""},
        {std::string(1'000'000, 'x'), "\"" + std::string(80, 'x') + "\"..."},
        {"a" + std::string(100, '\x1b'), "\"a" +
                                             [] {
                                                 std::string s;
                                                 for (int i = 0; i < 79; ++i) s += "\\x1b";
                                                 return s;
                                             }() +
                                             "\"..."},
        // Cut between letters: 40 whole letters are 80 bytes, and a 41st starting at byte 79 is left out.
        {"x" +
             [&] {
                 std::string s;
                 for (int i = 0; i < 60; ++i) s += cyrillic;
                 return s;
             }(),
         "\"x" +
             [&] {
                 std::string s;
                 for (int i = 0; i < 39; ++i) s += cyrillic;
                 return s;
             }() +
             "\"..."},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::quoted(in), out) << out.substr(0, 100);
}
