#pragma once
// The bottle of exercise 6 on its swinging rope.
// Only the requests and published values the shot resolution meets are here so far.

#include "engine/behaviour.h"

class uprMishen6 : public engine::Behaviour {
public:
    static inline bool butilkaSbita = false;  // the bottle was hit: its hit request
    static inline float mish_KX = 0.0f;       // the bottle's centre, world coordinates, every frame
    static inline float mish_KY = 0.0f;

    static void ClassInit() {
        butilkaSbita = false;
        mish_KX = 0.0f;
        mish_KY = 0.0f;
    }
};
