/*
 * Works out each icon's show request anew every frame: above game phase 1 with 7 cartridges left,
 * icons 1 to 7 show and 8 to 15 hide.
 */
#include "aiming/uprIndPatron.h"

#include "core/basicModule.h"
#include "core/screen_element.h"
#include "engine/runtime.h"

void uprIndPatronBase::Start() {
    const core::ScreenScale s = core::screenScale();
    screenW = s.screenW;
    screenH = s.screenH;
    koefW = s.koefW;
    koefH = s.koefH;
    picture().rect = s.rect(0, 0, 24, 78);
}

void uprIndPatronBase::Update() {
    bool& r = request();
    r = basicModule::faza_Game > 1 && basicModule::kolPatron >= number();
    core::applyShowRequest(r, sost_Object_Tek, picture().enabled);
}
