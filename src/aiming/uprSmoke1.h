#pragma once
// The muzzle smoke.

#include "engine/behaviour.h"

class uprSmoke1 : public engine::Behaviour {
public:
    static inline bool aktive_Object = false;  // request: start a puff of smoke

    static void ClassInit() { aktive_Object = false; }
};
