#pragma once
// The stick knob.

#include "engine/behaviour.h"

class joyCentr : public engine::Behaviour {
public:
    static inline bool sost_Object_New = false;  // show request, set by the aiming input

    static void ClassInit() { sost_Object_New = false; }
};
