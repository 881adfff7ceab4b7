#pragma once

#include <ostream>

#include "app/options.h"
#include "app/script.h"

namespace app {

// Plays the game in a window; a script, when given, is fed in as in a headless run, and its dumps and the
// store line at the end go to `out` as there. A script that names what the scene does not have throws
// std::invalid_argument before any window opens.
int runWindowed(const Options& options, const Script& script, std::ostream& out);

}  // namespace app
