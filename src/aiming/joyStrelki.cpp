/*
 * Draws a square centred on its anchor; the anchor is set only when a request turns the picture
 * visible, from the stick side chosen then.
 */
#include "aiming/joyStrelki.h"

#include "aiming/stick_layout.h"
#include "core/screen_element.h"
#include "engine/runtime.h"

void joyStrelki::Start() {
    const core::ScreenScale s = core::screenScale();
    screenW = s.screenW;
    koefW = s.koefW;
    picture().rect = s.squareRect(-64, -64, 128, 128);
}

void joyStrelki::Update() {
    if (core::applyShowRequest(sost_Object_New, sost_Object_Tek, picture().enabled) && sost_Object_Tek)
        aiming::placeAnchor(gameObject(), aiming::stickCenterX(), aiming::kStickCenterY);
}
