#pragma once
// The aiming-mode button.

#include "engine/behaviour.h"

class menyRejim : public engine::Behaviour {
public:
    static inline bool sost_Object_New = false;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }
};
