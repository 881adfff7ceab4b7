#pragma once
// The chosen pistol turning in the menu.

#include "engine/behaviour.h"

class PistolDemo : public engine::Behaviour {
public:
    static inline bool sost_Object_New = false;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }
};
