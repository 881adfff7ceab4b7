#pragma once
// The pool of blots on the back wall where the fly was hit.

#include "engine/behaviour.h"
#include "range/mark_pool.h"

class uprKlaksa : public engine::Behaviour {
public:
    static inline int NomKl;  // mark request: 1..15 places that blot, 16 clears the pool, 0 idle
    static inline float KlX;  // where the requested blot goes
    static inline float KlY;
    static inline float KlZ;

    static void ClassInit() {
        NomKl = 0;
        // An untouched request points at the parking spot.
        KlX = core::room::kParking.x;
        KlY = core::room::kParking.y;
        KlZ = core::room::kParking.z;
    }

    void Update() override;

    range::Marks Klaksa{};  // Klaksa1 .. Klaksa15
};
