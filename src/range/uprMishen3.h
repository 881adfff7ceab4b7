#pragma once
// The four cans of exercise 3 on their stands. One stand at a time rises and holds its can up; its turn ends
// ten seconds after it was chosen or just after any can is hit, when all four sink and another one is
// chosen. A hit can is thrown off its stand, falls, and is put back once it and its stand are out of sight.

#include "engine/behaviour.h"
#include "engine/resources.h"

class uprMishen3 : public engine::Behaviour {
public:
    // Can 1..4 is down: set by the shot resolution, cleared when the can is back on its stand.
    static inline bool bankaSbita1;
    static inline bool bankaSbita2;
    static inline bool bankaSbita3;
    static inline bool bankaSbita4;
    static inline float zadPodem;        // seconds since the raised stand was chosen; a hit sets 10
    static inline bool sost_Object_New;  // show request of the rig: exercise 3 is chosen

    // Each can relative to its stand: position (across, height, depth), velocity along the same
    // directions, and spin in degrees a second about the across, up and depth axes.
    static inline float banka1_KX, banka1_KY, banka1_KZ;
    static inline float banka1_IzKX, banka1_IzKY, banka1_IzKZ;
    static inline float banka1_IzUX, banka1_IzUY, banka1_IzUZ;
    static inline float banka2_KX, banka2_KY, banka2_KZ;
    static inline float banka2_IzKX, banka2_IzKY, banka2_IzKZ;
    static inline float banka2_IzUX, banka2_IzUY, banka2_IzUZ;
    static inline float banka3_KX, banka3_KY, banka3_KZ;
    static inline float banka3_IzKX, banka3_IzKY, banka3_IzKZ;
    static inline float banka3_IzUX, banka3_IzUY, banka3_IzUZ;
    static inline float banka4_KX, banka4_KY, banka4_KZ;
    static inline float banka4_IzKX, banka4_IzKY, banka4_IzKZ;
    static inline float banka4_IzUX, banka4_IzUY, banka4_IzUZ;

    static void ClassInit();

    void Update() override;

    // The stand that comes up after `previous` for a draw of 1 to 4: never the same one twice running.
    static int nextStand(int draw, int previous);

    engine::SoundClip* bankaSound = nullptr;  // a can put back on its stand
    // Stands 1..4, children of the rig, whose local z is up and local y away from the shooter.
    engine::GameObject* stoika_1 = nullptr;
    engine::GameObject* stoika_2 = nullptr;
    engine::GameObject* stoika_3 = nullptr;
    engine::GameObject* stoika_4 = nullptr;
    // Cans 1..4, each a child of its own stand.
    engine::GameObject* banka_1 = nullptr;
    engine::GameObject* banka_2 = nullptr;
    engine::GameObject* banka_3 = nullptr;
    engine::GameObject* banka_4 = nullptr;

    int podStoika = 1;     // the stand being raised, 1..4; 0 while the stands sink
    int podStoikaOld = 1;  // the stand chosen last

private:
    void PadenieBanki1();
    void PadenieBanki2();
    void PadenieBanki3();
    void PadenieBanki4();

    struct Can;
    void fall(const Can& can);

    int fazaBanki = 0;  // 0: the next fall step to run launches its can; 1: falling cans fly on
    float YMisheni = 0.0f;
    float YStoiki_1 = 0.0f;  // stand heights: 0 raised, -0.6 sunk
    float YStoiki_2 = -0.6f;
    float YStoiki_3 = -0.6f;
    float YStoiki_4 = -0.6f;
};
