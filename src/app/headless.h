#pragma once

#include <ostream>

#include "app/options.h"
#include "app/script.h"

namespace app {

// Runs the game without a window or sound device and writes JSON lines to `out`. Returns the exit code;
// a script that names an unknown element or object stops before the store is opened (exit code 2).
int runHeadless(const Options& options, const Script& script, std::ostream& out);

}  // namespace app
