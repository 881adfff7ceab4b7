#pragma once
// The yes answer of the end-of-series confirmation: back to the menu, the series neither rated nor recorded.

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

class exitFireYes : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request: a copy of basicModule::fireExit

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;
    void OnPress() override;

    engine::SoundClip* clickSound = nullptr;

private:
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
