/*
 * Wraps strtol and strtof so that out is written on success alone and keeps its old value
 * otherwise.
 */
#include "app/parse.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {

bool parseLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // Cleared first, since strtol leaves an older error standing when it succeeds.
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size()) return false;  // a NUL inside is no end
    out = v;
    return true;
}

bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    // strtof accepts "inf" and "nan" without an error, hence the isfinite test.
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace app
