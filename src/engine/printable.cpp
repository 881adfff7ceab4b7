/*
 * Decodes UTF-8 one character at a time and builds display text from it. The decoder reports a
 * malformed sequence as length 0, which the escaping loop turns into a single escaped byte before
 * trying again at the next one.
 */
#include "engine/printable.h"

#include <cstdio>

namespace engine {

std::size_t utf8CharAt(std::string_view s, std::size_t at, unsigned& codePoint) {
    const auto c = static_cast<unsigned char>(s[at]);
    if (c < 0x80) {
        codePoint = c;
        return 1;
    }
    // The length and the smallest code point of the sequence this lead byte starts.
    const std::size_t n = c >= 0xf0 ? (c <= 0xf4 ? 4 : 0) : c >= 0xe0 ? 3 : c >= 0xc2 ? 2 : 0;
    // Stray continuation bytes and the leads 0xc0 and 0xc1, which could only start overlong forms,
    // also end here.
    if (n == 0 || at + n > s.size()) return 0;
    // The mask keeps the lead's payload bits: for c3 a9, 3 shifted by 6 and joined with 0x29 gives
    // 0xe9.
    unsigned cp = n == 4 ? c & 0x07u : n == 3 ? c & 0x0fu : c & 0x1fu;
    for (std::size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(s[at + k]);
        if ((cc & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3fu);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10ffff)) || (cp >= 0xd800 && cp <= 0xdfff))
        return 0;
    codePoint = cp;
    return n;
}

std::string printable(std::string_view s) {
    std::string out;
    auto escape = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(s[i]));
            out += buf;
        }
    };
    for (std::size_t i = 0; i < s.size();) {
        unsigned cp = 0;
        const std::size_t n = utf8CharAt(s, i, cp);
        // Also the C1 controls, which a terminal may obey.
        if (n == 0 || cp < 0x20 || (cp >= 0x7f && cp <= 0x9f)) {
            // A C1 control is escaped whole, so c2 85 becomes \xc2\x85.
            escape(i, i + (n == 0 ? 1 : n));
            i += n == 0 ? 1 : n;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string quoted(std::string_view token) {
    constexpr std::size_t kShown = 80;
    if (token.size() <= kShown) return "\"" + printable(token) + "\"";
    // Cut between characters, not inside one.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xc0) == 0x80) --cut;
    // The cut counts bytes before escaping, so the result can run longer than 80.
    return "\"" + printable(token.substr(0, cut)) + "\"...";
}

}  // namespace engine
