#pragma once
// The range's part of the scene, for the parts that meet it.

#include "engine/math.h"
#include "engine/runtime.h"

class raschetPuli;

namespace scene {

// The plates' paint, which their pieces keep when one breaks.
inline constexpr engine::Color kPlateColor{0.80f, 0.36f, 0.08f, 1};
// The wood of the stands: the paper's post and the bottle's gallows.
inline constexpr engine::Color kStandWood{0.42f, 0.30f, 0.18f, 1};

// Gives a shot object the shot resolution, handing it the range's and the room's objects it tells apart.
// The room and the range must already stand.
raschetPuli& attachShotResolution(engine::Runtime& rt, engine::GameObject& shot);

}  // namespace scene
