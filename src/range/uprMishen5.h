#pragma once
// The three cowboys of the duel, exercise 5.
// Only the requests and published values the shot resolution meets are here so far.

#include "engine/behaviour.h"

class uprMishen5 : public engine::Behaviour {
public:
    static inline bool KovboyFire1 = false;  // the risen cowboy has fired his first shot
    static inline bool ubitKovboy = false;   // the risen cowboy was hit

    static void ClassInit() {
        KovboyFire1 = false;
        ubitKovboy = false;
    }
};
