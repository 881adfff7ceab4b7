#pragma once
// The fifteen ejected casings, one class per casing number.

#include "engine/behaviour.h"

template <int N>
class uprGilza : public engine::Behaviour {
public:
    static inline int sost_Object_New = 0;  // casing state: 0 docked, 1 eject, 2 flying, 3 at rest

    static void ClassInit() { sost_Object_New = 0; }
};

using uprGilza1 = uprGilza<1>;
using uprGilza2 = uprGilza<2>;
using uprGilza3 = uprGilza<3>;
using uprGilza4 = uprGilza<4>;
using uprGilza5 = uprGilza<5>;
using uprGilza6 = uprGilza<6>;
using uprGilza7 = uprGilza<7>;
using uprGilza8 = uprGilza<8>;
using uprGilza9 = uprGilza<9>;
using uprGilza10 = uprGilza<10>;
using uprGilza11 = uprGilza<11>;
using uprGilza12 = uprGilza<12>;
using uprGilza13 = uprGilza<13>;
using uprGilza14 = uprGilza<14>;
using uprGilza15 = uprGilza<15>;
