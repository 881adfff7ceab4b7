#pragma once
// The authored scene: every object of the game with its place, look, collider, sound and behaviour.

#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/scene.h"

namespace engine {
class Runtime;
}

namespace scene {

// Makes the content and every object of the game in scene order. Runs no step.
void buildGame(engine::Runtime& rt);

// The game's name and picture for its window, as a project's settings hold them; the name follows the
// language rule for the system language `languageName`.
std::string windowTitle(const std::string& languageName);
engine::Texture windowIcon();

// Every game class with shared statics, by its class initialiser, for RuntimeConfig::classInits: each
// run starts them all from their start values, also the classes its scene leaves out, since other
// classes read and write their statics.
const std::vector<engine::ClassInitialiser>& classInitialisers();

}  // namespace scene
