#pragma once
// The fire button.

#include "engine/behaviour.h"

class knFire : public engine::Behaviour {
public:
    static inline bool sost_Object_New = false;  // show request, set by the aiming input

    static void ClassInit() { sost_Object_New = false; }
};
