#pragma once
// The authored scene: every object of the game with its place, look, collider, sound and behaviour.

namespace engine {
class Runtime;
}

namespace scene {

// Makes the content and every object of the game in scene order. Runs no step.
void buildGame(engine::Runtime& rt);

}  // namespace scene
