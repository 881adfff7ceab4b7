#pragma once
// The pool of blots on the back wall.

#include "engine/behaviour.h"

class uprKlaksa : public engine::Behaviour {
public:
    static inline int NomKl = 0;     // mark request: 1..15 places that blot, 16 clears the pool, 0 idle
    static inline float KlX = 0.0f;  // where the requested blot goes
    static inline float KlY = 0.0f;
    static inline float KlZ = -12.0f;

    static void ClassInit() {
        NomKl = 0;
        KlX = 0.0f;
        KlY = 0.0f;
        KlZ = -12.0f;
    }
};
