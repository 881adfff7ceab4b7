#pragma once
// The best-result line.

#include "engine/behaviour.h"

class hightScore : public engine::Behaviour {
public:
    static inline bool sost_Object_New = false;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }
};
