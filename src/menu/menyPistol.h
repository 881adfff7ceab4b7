/*
 * Declares a button that shows the chosen pistol and steps through five of them when pressed.
 */
#pragma once
// The pistol button: Beretta, Luger, Colt, PM, Desert in turn.

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

class menyPistol : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    // The request is static and outlives each button object, so it has a reset of its own.
    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;
    void OnPress() override;

    engine::SoundClip* clickSound = nullptr;
    // Update pairs the Russian and English pictures by selectPistol 0..4; a new pistol needs a
    // case there and a longer cycle in OnPress.
    engine::Texture* textureBerettaRus = nullptr;
    engine::Texture* textureLugerRus = nullptr;
    engine::Texture* textureColtRus = nullptr;
    engine::Texture* texturePMRus = nullptr;
    engine::Texture* textureDesertRus = nullptr;
    engine::Texture* textureBerettaEng = nullptr;
    engine::Texture* textureLugerEng = nullptr;
    engine::Texture* textureColtEng = nullptr;
    engine::Texture* texturePMEng = nullptr;
    engine::Texture* textureDesertEng = nullptr;

private:
    // Handed to showPicture with the request, and to pressSetting on a press.
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
