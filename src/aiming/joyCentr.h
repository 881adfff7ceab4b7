#pragma once
// The stick knob: follows the knob position of the aiming input while the controls are shown.

#include "engine/behaviour.h"

class joyCentr : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the aiming input

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;

private:
    bool sost_Object_Tek = false;
    float screenW = 0.0f;
    float koefW = 0.0f;
};
