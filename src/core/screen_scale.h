#pragma once
// Screen elements are authored for an 800 x 480 screen and scaled to the real one at their start-up step.

#include "engine/components.h"

struct ScreenScale {
    float screenW = 800.0f;
    float screenH = 480.0f;
    float koefW = 1.0f;  // screenW / 800
    float koefH = 1.0f;  // screenH / 480

    // The screen of the run in progress, read when asked.
    static ScreenScale current();

    // An authored rectangle around the anchor: x and width by koefW, y and height by koefH.
    engine::Rect rect(float x, float y, float width, float height) const;
    // Square elements keep their shape: koefW both ways.
    engine::Rect squareRect(float x, float y, float width, float height) const;
    // koefW times the authored size, truncated toward zero.
    int fontSize(float designSize) const;
};
