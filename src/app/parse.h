#pragma once
// Strict number parsing for options and scripts: the whole text must be the number.

#include <string>

namespace app {

bool parseLong(const std::string& s, long& out);
bool parseFloat(const std::string& s, float& out);

}  // namespace app
