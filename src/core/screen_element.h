#pragma once
// What every screen element shares: the scale of the 800 x 480 reference screen and the show request pair.

#include "core/reference_screen.h"
#include "engine/components.h"

namespace core {

struct ScreenScale {
    float screenW = 0.0f;  // pixels
    float screenH = 0.0f;
    float koefW = 0.0f;  // screenW / kReferenceWidth
    float koefH = 0.0f;  // screenH / kReferenceHeight

    // A reference rectangle: x and width by koefW, y and height by koefH.
    engine::Rect rect(float x, float y, float width, float height) const;
    // A rectangle that stays square: all four by koefW.
    engine::Rect squareRect(float x, float y, float width, float height) const;
    // koefW times the authored size, truncated.
    int fontSize(float authored) const;
};

// The scale of the present screen size; elements take it once, at their start-up step.
ScreenScale screenScale();

// The show request pair: when the request differs from the applied state, switch `enabled` to it, record
// it as applied and return true; otherwise change nothing and return false.
bool applyShowRequest(bool requested, bool& applied, bool& enabled);

}  // namespace core
