#pragma once
// The one way a run of the game is set up, by the windowed and the headless run, the script's name
// check, the tests and the benchmarks: the game's own table joined with the desktop backend's font.

#include <memory>
#include <string>

#include "engine/platform.h"
#include "engine/runtime.h"

namespace app {

// What a start chooses; the rest is the game's.
struct GameStart {
    engine::RuntimeConfig config;  // its class initialisers are the game's, whatever it holds
    std::string programFolder;     // where the program lies, for the policy shipped beside it; empty: unknown
    bool buildScene = true;        // false: no object is made, for a test that makes its own
};

// A run of the game, its steps not yet run: the game's class initialisers, the game's font as the text
// measurer and rasteriser (one for the whole process, since content is made once per process), and the
// scene built, its privacy button given the address for `programFolder`.
std::unique_ptr<engine::Runtime> setUpGame(const GameStart& start,
                                           std::unique_ptr<engine::PlatformBackend> platform = nullptr);

}  // namespace app
