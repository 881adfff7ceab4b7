#pragma once
// The eight exercise buttons, one class per exercise number.

#include "engine/behaviour.h"

template <int N>
class menyMishen : public engine::Behaviour {
public:
    static inline bool sost_Object_New = false;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }
};

using menyMishen1 = menyMishen<1>;
using menyMishen2 = menyMishen<2>;
using menyMishen3 = menyMishen<3>;
using menyMishen4 = menyMishen<4>;
using menyMishen5 = menyMishen<5>;
using menyMishen6 = menyMishen<6>;
using menyMishen7 = menyMishen<7>;
using menyMishen8 = menyMishen<8>;
