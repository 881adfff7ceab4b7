#pragma once
// Where the stick and the fire button sit on the chosen stick side, in screen fractions.

#include "engine/game_object.h"

namespace aiming {

inline constexpr float kStickCenterY = 0.3f;

// 0.2 with the stick on the left (any stick side but 0), 0.8 on the right.
float stickCenterX();
// The fire button sits on the other side: 0.85 or 0.15.
float fireButtonX();

// Moves a screen element's anchor; its depth belongs to the scene.
void placeAnchor(engine::GameObject& element, float x, float y);

}  // namespace aiming
