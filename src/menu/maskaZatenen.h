#pragma once
// The dimming mask behind an open confirmation, in front of everything else.

#include "core/screen_element.h"
#include "engine/behaviour.h"

class maskaZatenen : public engine::Behaviour {
public:
    static inline bool sost_Maska_New;  // show request, written by the two questions

    static void ClassInit() { sost_Maska_New = false; }

    void Start() override;
    void Update() override;

private:
    bool sost_Maska_Tek = false;
    core::ScreenScale scale;
};
