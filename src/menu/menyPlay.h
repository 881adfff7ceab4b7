#pragma once
// The start button: starts a series while the held pistol is settled.

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

class menyPlay : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;
    void OnPress() override;

    engine::SoundClip* vzvodSound = nullptr;  // the cocking sound
    engine::Texture* textureRus = nullptr;
    engine::Texture* textureEng = nullptr;

private:
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
