#pragma once
// The start button.

#include "engine/behaviour.h"

class menyPlay : public engine::Behaviour {
public:
    static inline bool sost_Object_New = false;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }
};
