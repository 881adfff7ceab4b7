#pragma once
// The stick-side button; its picture shows the firing method too.

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

class menyMesto : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;
    void OnPress() override;

    engine::SoundClip* clickSound = nullptr;
    // D: stick, L/P: left or right, N: with the fire button, O: release firing.
    engine::Texture* textureDLNRus = nullptr;
    engine::Texture* textureDPNRus = nullptr;
    engine::Texture* textureDLNEng = nullptr;
    engine::Texture* textureDPNEng = nullptr;
    engine::Texture* textureDLORus = nullptr;
    engine::Texture* textureDPORus = nullptr;
    engine::Texture* textureDLOEng = nullptr;
    engine::Texture* textureDPOEng = nullptr;

private:
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
