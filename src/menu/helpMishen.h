#pragma once
// The task line of the chosen exercise.

#include "engine/behaviour.h"

class helpMishen : public engine::Behaviour {
public:
    static inline bool sost_Object_New = false;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }
};
