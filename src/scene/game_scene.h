#pragma once
// The game as whatever starts it sees it: one table of what the game provides, so that the program's
// runs, the tests and the benchmarks start the same game the same way.

#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/scene.h"

namespace engine {
class Runtime;
}

namespace scene {

// What the start hands the scene, since the scene cannot find it out by itself.
struct SceneSettings {
    std::string privacyPolicyAddress;  // the page the privacy button opens
};

struct Game {
    // Every game class with shared statics, by its class initialiser, for RuntimeConfig::classInits: each
    // run starts them all from their start values, also the classes its scene leaves out, since other
    // classes read and write their statics.
    const std::vector<engine::ClassInitialiser>& classInits;
    // Makes the content and every object of the game in scene order. Runs no step.
    void (*build)(engine::Runtime& rt, const SceneSettings& settings);
    // The game's name and picture for its window, as a project's settings hold them; the name follows
    // the language rule for the system language `languageName`.
    std::string (*windowTitle)(const std::string& languageName);
    engine::Texture (*windowIcon)();
};

const Game& game();

}  // namespace scene
