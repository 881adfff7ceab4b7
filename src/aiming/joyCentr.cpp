#include "aiming/joyCentr.h"

#include "aiming/stick_layout.h"
#include "aiming/upravlenie.h"
#include "core/screen_element.h"
#include "engine/runtime.h"

void joyCentr::Start() {
    const core::ScreenScale s = core::screenScale();
    screenW = s.screenW;
    koefW = s.koefW;
    picture().rect = s.squareRect(-49, -49, 98, 98);
}

void joyCentr::Update() {
    if (core::applyShowRequest(sost_Object_New, sost_Object_Tek, picture().enabled) && sost_Object_Tek)
        aiming::placeAnchor(gameObject(), aiming::stickCenterX(), aiming::kStickCenterY);
    // The knob is not held to the base: it sits wherever the aiming input put it.
    if (sost_Object_Tek) aiming::placeAnchor(gameObject(), upravlenie::tek_PozX, upravlenie::tek_PozY);
}
