#pragma once
// Strict number parsing for options and scripts (the whole text must be the number), and their text
// made safe to show.

#include <string>

namespace app {

bool parseLong(const std::string& s, long& out);
bool parseFloat(const std::string& s, float& out);

// Text from the command line or a script, fit for the terminal: control characters (C0 and C1) and
// bytes that are not UTF-8 become \xNN escapes; other UTF-8 text stays as it is.
std::string printable(const std::string& s);

}  // namespace app
