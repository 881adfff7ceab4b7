#pragma once
// The five candles of exercise 4.
// Only the requests and published values the shot resolution meets are here so far.

#include "engine/behaviour.h"

class uprMishen4 : public engine::Behaviour {
public:
    static inline bool hideM1 = false;  // hit requests of candles 1..5, raised by the shot resolution
    static inline bool hideM2 = false;
    static inline bool hideM3 = false;
    static inline bool hideM4 = false;
    static inline bool hideM5 = false;

    static void ClassInit() {
        hideM1 = false;
        hideM2 = false;
        hideM3 = false;
        hideM4 = false;
        hideM5 = false;
    }
};
