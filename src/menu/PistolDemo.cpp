#include "menu/PistolDemo.h"

#include <array>

#include "core/basicModule.h"
#include "core/pistols.h"
#include "engine/runtime.h"

void PistolDemo::Start() { PistolUgol = 90.0f; }

void PistolDemo::Update() {
    if (sost_Object_Tek != sost_Object_New) sost_Object_Tek = sost_Object_New;

    const std::array<engine::GameObject*, core::kPistolCount> models{PistolBeretta, PistolLuger, PistolColt, PistolPM,
                                                                     PistolDesert};
    const int pistol = basicModule::selectPistol;
    if (!sost_Object_Tek) {
        for (engine::GameObject* m : models)
            if (m) m->setActive(false);
    } else if (pistol >= 0 && pistol < static_cast<int>(models.size())) {
        for (int i = 0; i < static_cast<int>(models.size()); ++i)
            if (models[static_cast<size_t>(i)]) models[static_cast<size_t>(i)]->setActive(i == pistol);
    }  // a stored pistol outside the five leaves the models as they are

    PistolUgol += kTurnRate * engine::deltaTime();
    if (PistolUgol >= 360.0f) PistolUgol -= 360.0f;  // once per step, as a long frame may need more
    gameObject().setLocalEulerAngles({0.0f, PistolUgol, 0.0f});
}
