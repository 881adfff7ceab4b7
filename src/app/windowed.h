#pragma once

#include "app/options.h"
#include "app/script.h"

namespace app {

// Plays the game in a window; a script, when given, is fed in as in a headless run.
int runWindowed(const Options& options, const Script& script);

}  // namespace app
