#pragma once
// The held pistol: raising, lowering, the firing cycle and the recoil.

#include "engine/behaviour.h"

class uprPistol : public engine::Behaviour {
public:
    static inline bool podPistolTek = false;  // the raise request the pistol last reached
    static inline int fazaVistrel = 0;        // firing phase 0..5; a trigger sets 1
    static inline int fazaOtdacha = 0;        // recoil phase 0..2

    static void ClassInit() {
        podPistolTek = false;
        fazaVistrel = 0;
        fazaOtdacha = 0;
    }
};
