#pragma once
// The range's part of the scene, for the parts that meet it.

#include "engine/runtime.h"

class raschetPuli;

namespace scene {

// Gives a shot object the shot resolution, handing it the range's and the room's objects it tells apart.
// The room and the range must already stand.
raschetPuli& attachShotResolution(engine::Runtime& rt, engine::GameObject& shot);

}  // namespace scene
