#pragma once
// The air balloon of exercise 7.
// Only the requests and published values the shot resolution meets are here so far.

#include "engine/behaviour.h"

class uprMishen7 : public engine::Behaviour {
public:
    static inline float mish_10X = 0.0f;  // the balloon's scoring centre, world coordinates, every frame
    static inline float mish_10Y = 0.0f;
    static inline float YMisheni = 0.0f;  // the balloon's height; set above its top by a hit, so it respawns

    static void ClassInit() {
        mish_10X = 0.0f;
        mish_10Y = 0.0f;
        YMisheni = 0.0f;
    }
};
