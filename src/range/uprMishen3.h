#pragma once
// The four cans of exercise 3 on their stands.
// Only the requests and published values the shot resolution meets are here so far.

#include "engine/behaviour.h"

class uprMishen3 : public engine::Behaviour {
public:
    static inline bool bankaSbita1 =
        false;  // can 1..4 is down: set by the shot resolution, cleared when back on its stand
    static inline bool bankaSbita2 = false;
    static inline bool bankaSbita3 = false;
    static inline bool bankaSbita4 = false;
    static inline float zadPodem = 0.0f;  // the stands' timer, set to 10 by a hit

    static void ClassInit() {
        bankaSbita1 = false;
        bankaSbita2 = false;
        bankaSbita3 = false;
        bankaSbita4 = false;
        zadPodem = 0.0f;
    }
};
