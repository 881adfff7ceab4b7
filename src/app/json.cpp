#include "app/json.h"

#include <cmath>
#include <cstdio>

#include "engine/printable.h"

namespace app {

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        unsigned cp = 0;
        const std::size_t n = engine::utf8CharAt(s, i, cp);
        if (n == 0) {
            // JSON is text: a byte that is not UTF-8 becomes the replacement character.
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (cp == '"' || cp == '\\') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp < 0x20 || (cp >= 0x7f && cp <= 0x9f)) {
            // The C1 controls too, so a line shown on a terminal cannot steer it.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", cp);
            out += buf;
        } else {
            out.append(s, i, n);
        }
        i += n;
    }
    return out + "\"";
}

std::string jsonNumber(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[40];
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.7g", v);
    std::string s = buf;
    return s == "-0" ? "0" : s;
}

}  // namespace app
