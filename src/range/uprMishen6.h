#pragma once
// The bottle of exercise 6 on its swinging rope. A hit bottle is hidden and its rig sinks; a new bottle is
// hung at the bottom, out of sight, and the rig rises again while the exercise is chosen.

#include "engine/behaviour.h"

class uprMishen6 : public engine::Behaviour {
public:
    engine::GameObject* verevka_Butil = nullptr;  // the rope, swung about its own y axis
    engine::GameObject* butilka = nullptr;        // the bottle on it: inactive while broken

    static inline bool butilkaSbita;     // the bottle was hit: its hit request
    static inline bool sost_Object_New;  // show request of the rig: exercise 6 is chosen
    static inline float mish_KX;         // the bottle's centre, world coordinates, every frame
    static inline float mish_KY;

    static void ClassInit() {
        butilkaSbita = false;
        sost_Object_New = false;
        mish_KX = 0.0f;
        mish_KY = 0.0f;
    }

    void Update() override;

    float ugolMisheni = 0.0f;  // the rope's swing angle, degrees; must start strictly inside -46..46

private:
    float YMisheni = -2.5f;  // the rig starts down
    int naprVraMisheni = 1;  // 1 swings toward +45, 2 toward -45; anything else holds the swing
};
