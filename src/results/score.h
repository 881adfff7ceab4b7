#pragma once
// The score line shown during a series.

#include "engine/behaviour.h"

class score : public engine::Behaviour {
public:
    static inline bool sost_Object_New = false;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }
};
