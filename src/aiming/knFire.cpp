/*
 * Shows or hides the fire button on request and, on such a change, picks its label and its place.
 */
#include "aiming/knFire.h"

#include "aiming/stick_layout.h"
#include "core/language.h"
#include "core/screen_element.h"
#include "engine/runtime.h"

void knFire::Start() {
    const core::ScreenScale s = core::screenScale();
    screenW = s.screenW;
    koefW = s.koefW;
    picture().rect = s.squareRect(-48, -48, 96, 96);
}

void knFire::Update() {
    if (sost_Object_New == sost_Object_Tek) return;
    // The label follows the language only at a show or a hide.
    picture().texture = core::languageIsRussian() ? textureRus : textureEng;
    core::applyShowRequest(sost_Object_New, sost_Object_Tek, picture().enabled);
    // A stick side changed while the button is visible moves it only at the next show.
    if (sost_Object_Tek) aiming::placeAnchor(gameObject(), aiming::fireButtonX(), aiming::kStickCenterY);
}
