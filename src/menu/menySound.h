#pragma once
// The sound button.

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

class menySound : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;
    void OnPress() override;

    engine::SoundClip* clickSound = nullptr;
    engine::Texture* textureOn = nullptr;  // the same in both languages
    engine::Texture* textureOff = nullptr;

private:
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
