/*
 * Derives the places of the stick and the fire button from one setting, which puts them on
 * opposite sides.
 */
#include "aiming/stick_layout.h"

#include "core/basicModule.h"

namespace aiming {

float stickCenterX() { return basicModule::joyMesto != 0 ? 0.2f : 0.8f; }

float fireButtonX() { return basicModule::joyMesto != 0 ? 0.85f : 0.15f; }

void placeAnchor(engine::GameObject& element, float x, float y) {
    element.localPosition.x = x;
    element.localPosition.y = y;
}

}  // namespace aiming
