#pragma once
// The aiming input: stick touches become aim angles, and triggers start the firing cycle.

#include "engine/behaviour.h"

class upravlenie : public engine::Behaviour {
public:
    static inline bool sost_Object_New = false;  // show request of the aiming controls, set by the held pistol
    static inline float tek_PozX = 0.8f;         // stick knob position, screen fractions
    static inline float tek_PozY = 0.3f;
    static inline float tekUgolX = 0.0f;  // aim angles in degrees: pitch and yaw
    static inline float tekUgolY = 0.0f;

    static void ClassInit() {
        sost_Object_New = false;
        tek_PozX = 0.8f;
        tek_PozY = 0.3f;
        tekUgolX = 0.0f;
        tekUgolY = 0.0f;
    }
};
