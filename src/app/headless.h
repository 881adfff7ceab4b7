#pragma once

#include "app/options.h"
#include "app/script.h"

namespace app {

// Runs the game without a window or sound device and writes JSON lines to --out or standard output.
// Returns the exit code. A script that names an unknown element or object, or an output that cannot be
// written or would land on the store, its side files or the script, throws std::invalid_argument before
// anything is made or opened; a data folder that another copy of the game holds throws FolderInUse.
int runHeadless(const Options& options, const Script& script);

}  // namespace app
