#pragma once

#include "app/options.h"
#include "app/script.h"

namespace app {

// Plays the game in a window; a script, when given, is fed in as in a headless run, and its dumps and the
// store line at the end go to --out or standard output as there. A script that names what the scene does
// not have, or a bad output, throws std::invalid_argument before any window opens; a data folder that
// another copy of the game holds is told in a line and a box, and the run ends with 1.
int runWindowed(const Options& options, const Script& script);

}  // namespace app
