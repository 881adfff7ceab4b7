#pragma once
// The shard burst of a broken bottle.
// Only the requests and published values the shot resolution meets are here so far.

#include "engine/behaviour.h"

class uprOskolkiBut : public engine::Behaviour {
public:
    static inline bool Raskol = false;   // start a burst
    static inline int FazaRaskol = 0;    // the burst's phase
    static inline float Centr_X = 0.0f;  // where the burst starts, world x and y
    static inline float Centr_Y = 0.0f;

    static void ClassInit() {
        Raskol = false;
        FazaRaskol = 0;
        Centr_X = 0.0f;
        Centr_Y = 0.0f;
    }
};
