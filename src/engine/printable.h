#pragma once
// Text from outside the program (the command line, a script, a file's name, a store another program
// wrote) made safe to show on a terminal or to write as JSON.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The length of the well-formed UTF-8 character that starts at `at` (1 for ASCII), with its code point;
// 0 for a byte that starts none (a stray, cut-short, overlong or surrogate sequence, or beyond U+10FFFF).
std::size_t utf8CharAt(std::string_view s, std::size_t at, unsigned& codePoint);

// Control characters (C0 and C1) and bytes that are not UTF-8 become \xNN escapes; other UTF-8 text stays.
std::string printable(std::string_view s);

// A token quoted for a message: at most about 80 characters of it, then "...", made printable.
std::string quoted(std::string_view token);

}  // namespace engine
