/*
 * Declares a two-state menu picture: the static request is applied in Update, which also picks the
 * texture by distance and language, and OnPress toggles the distance while the button is shown.
 */
#pragma once
// The distance button: 15 or 25.

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

class menyDistance : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;
    void OnPress() override;

    engine::SoundClip* clickSound = nullptr;
    engine::Texture* texture15Rus = nullptr;
    engine::Texture* texture25Rus = nullptr;
    engine::Texture* texture15Eng = nullptr;
    engine::Texture* texture25Eng = nullptr;

private:
    // Applied visibility, updated from sost_Object_New by Update; OnPress tests this one, not the
    // request.
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
