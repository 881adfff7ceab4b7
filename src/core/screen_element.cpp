/*
 * Turns places and sizes authored on the reference screen into real pixels, and switches an
 * element only when its show request changes.
 */
#include "core/screen_element.h"

#include "engine/runtime.h"

namespace core {

engine::Rect ScreenScale::rect(float x, float y, float width, float height) const {
    return {x * koefW, y * koefH, width * koefW, height * koefH};
}

engine::Rect ScreenScale::squareRect(float x, float y, float width, float height) const {
    return {x * koefW, y * koefW, width * koefW, height * koefW};
}

// Truncated, not rounded: on a screen 1000 pixels wide koefW is 1.25, so an authored 30 gives 37.
int ScreenScale::fontSize(float authored) const { return static_cast<int>(koefW * authored); }

ScreenScale screenScale() {
    ScreenScale s;
    s.screenW = static_cast<float>(engine::screenWidth());
    s.screenH = static_cast<float>(engine::screenHeight());
    s.koefW = s.screenW / kReferenceWidth;
    s.koefH = s.screenH / kReferenceHeight;
    return s;
}

bool applyShowRequest(bool requested, bool& applied, bool& enabled) {
    if (requested == applied) return false;
    enabled = requested;
    applied = requested;
    return true;
}

}  // namespace core
