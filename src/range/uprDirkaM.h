#pragma once
// The pool of holes in the paper target.

#include "engine/behaviour.h"

class uprDirkaM : public engine::Behaviour {
public:
    static inline int NomDir = 0;     // mark request: 1..15 places that hole, 16 clears the pool, 0 idle
    static inline float DirX = 0.0f;  // where the requested hole goes
    static inline float DirY = 0.0f;
    static inline float DirZ = -12.0f;

    static void ClassInit() {
        NomDir = 0;
        DirX = 0.0f;
        DirY = 0.0f;
        DirZ = -12.0f;
    }
};
