#pragma once
// The fifteen ejected casings, one class per casing number: docked on the barrel until the pistol ejects
// one, then flying, landing with a sound, sliding to rest and lying there until the next series.

#include <array>

#include "engine/behaviour.h"
#include "engine/resources.h"

// What every casing does; the casing number only picks the state it serves.
class uprGilzaBase : public engine::Behaviour {
public:
    void Update() override;

    engine::GameObject* stvol = nullptr;             // the barrel the casing docks on
    std::array<engine::SoundClip*, 6> gilzaSound{};  // landing sounds 1 to 6

    int nGS = 0;  // landing sound drawn at the last landing
    float speedX = 0.0f, speedY = 0.0f, speedZ = 0.0f;
    float PozitionX = 0.0f, PozitionY = 0.0f, PozitionZ = 0.0f;
    float speedRotateY = 0.0f;
    float ugolRotateY = 0.0f;  // carries over from one flight to the next

protected:
    virtual int& state() = 0;
};

template <int N>
class uprGilza : public uprGilzaBase {
public:
    static inline int sost_Object_New;  // casing state: 0 docked, 1 eject, 2 flying, 3 at rest

    static void ClassInit() { sost_Object_New = 0; }

protected:
    int& state() override { return sost_Object_New; }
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
