#pragma once

#include <string>

namespace app {

// A JSON string literal, quotes included; any bytes give valid JSON (each byte that is not UTF-8 is
// written as U+FFFD).
std::string jsonString(const std::string& s);
// A JSON number: integers without a point, others with up to 6 significant decimals.
std::string jsonNumber(double v);

}  // namespace app
