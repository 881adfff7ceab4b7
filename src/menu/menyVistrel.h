#pragma once
// The firing-method button: a shot on lifting the finger from the stick, or from the fire button.

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

class menyVistrel : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;
    void OnPress() override;

    engine::SoundClip* clickSound = nullptr;
    engine::Texture* textureVOtRus = nullptr;  // release firing
    engine::Texture* textureVNaRus = nullptr;  // button firing
    engine::Texture* textureVOtEng = nullptr;
    engine::Texture* textureVNaEng = nullptr;

private:
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
