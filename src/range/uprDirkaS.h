#pragma once
// The pool of holes in the room surfaces and the back wall.

#include "engine/behaviour.h"
#include "range/mark_pool.h"

class uprDirkaS : public engine::Behaviour {
public:
    static inline int NomDir;  // mark request: 1..15 places that hole, 16 clears the pool, 0 idle
    static inline float DirX;  // where the requested hole goes
    static inline float DirY;
    static inline float DirZ;

    static void ClassInit() {
        NomDir = 0;
        // An untouched request points at the parking spot.
        DirX = core::room::kParking.x;
        DirY = core::room::kParking.y;
        DirZ = core::room::kParking.z;
    }

    void Update() override;

    range::Marks Dirka{};  // Dirka1 .. Dirka15
};
