#pragma once
// The shot resolution: one ray per shot into the range.

#include "engine/behaviour.h"

class raschetPuli : public engine::Behaviour {
public:
    static inline bool Kontrol = false;  // shot request, raised by the held pistol

    static void ClassInit() { Kontrol = false; }
};
