#pragma once
// The aiming-mode button: the stick alone (A) or the stick with the device's tilt (S).

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

class menyRejim : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;
    void OnPress() override;

    engine::SoundClip* clickSound = nullptr;
    engine::Texture* textureRusA = nullptr;
    engine::Texture* textureRusS = nullptr;
    engine::Texture* textureEngA = nullptr;
    engine::Texture* textureEngS = nullptr;

private:
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
