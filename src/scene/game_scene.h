#pragma once
// The authored scene: every object of the game with its place, look, collider, sound and behaviour.

#include <vector>

#include "engine/scene.h"

namespace engine {
class Runtime;
}

namespace scene {

// Makes the content and every object of the game in scene order. Runs no step.
void buildGame(engine::Runtime& rt);

// Every game class with shared statics, by its class initialiser, for RuntimeConfig::classInits: each
// run starts them all from their start values, also the classes its scene leaves out, since other
// classes read and write their statics.
const std::vector<engine::ClassInitialiser>& classInitialisers();

}  // namespace scene
