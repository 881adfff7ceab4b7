#include "aiming/uprIndPatron.h"

#include "core/basicModule.h"
#include "core/screen_element.h"
#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprIndPatron1);
ENGINE_CLASS_INIT(uprIndPatron2);
ENGINE_CLASS_INIT(uprIndPatron3);
ENGINE_CLASS_INIT(uprIndPatron4);
ENGINE_CLASS_INIT(uprIndPatron5);
ENGINE_CLASS_INIT(uprIndPatron6);
ENGINE_CLASS_INIT(uprIndPatron7);
ENGINE_CLASS_INIT(uprIndPatron8);
ENGINE_CLASS_INIT(uprIndPatron9);
ENGINE_CLASS_INIT(uprIndPatron10);
ENGINE_CLASS_INIT(uprIndPatron11);
ENGINE_CLASS_INIT(uprIndPatron12);
ENGINE_CLASS_INIT(uprIndPatron13);
ENGINE_CLASS_INIT(uprIndPatron14);
ENGINE_CLASS_INIT(uprIndPatron15);

void uprIndPatronBase::Start() {
    const ScreenScale s = screenScale();
    screenW = s.screenW;
    screenH = s.screenH;
    koefW = s.koefW;
    koefH = s.koefH;
    picture().rect = s.rect(0, 0, 24, 78);
}

void uprIndPatronBase::Update() {
    bool& r = request();
    r = basicModule::faza_Game > 1 && basicModule::kolPatron >= number();
    applyShowRequest(r, sost_Object_Tek, picture().enabled);
}
