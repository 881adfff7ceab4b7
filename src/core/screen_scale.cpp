/*
 * Measures the real screen and turns authored rectangles and font sizes into its pixels.
 */
#include "core/screen_scale.h"

#include "engine/runtime.h"

ScreenScale ScreenScale::current() {
    ScreenScale s;
    s.screenW = static_cast<float>(engine::screenWidth());
    s.screenH = static_cast<float>(engine::screenHeight());
    s.koefW = s.screenW / 800.0f;
    s.koefH = s.screenH / 480.0f;
    return s;
}

engine::Rect ScreenScale::rect(float x, float y, float width, float height) const {
    return {koefW * x, koefH * y, koefW * width, koefH * height};
}

// Height follows koefW too: on a 1600 x 720 screen a 10 x 10 square becomes 20 x 20, not 20 x 15.
engine::Rect ScreenScale::squareRect(float x, float y, float width, float height) const {
    return {koefW * x, koefW * y, koefW * width, koefW * height};
}

int ScreenScale::fontSize(float designSize) const { return static_cast<int>(koefW * designSize); }
