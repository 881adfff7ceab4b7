#pragma once

#include "app/options.h"
#include "app/script.h"

namespace app {

// Runs the game without a window or sound device and writes JSON lines to --out or standard output.
// Returns the exit code. A script that names an unknown element or object, or an --out that cannot be
// written or names the store, throws std::invalid_argument before --out or the store is opened.
int runHeadless(const Options& options, const Script& script);

}  // namespace app
