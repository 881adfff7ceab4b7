#pragma once
// The four plates of exercise 2 on a rig that turns without pause. A hit plate is hidden; it comes back
// once the turning carries its centre low enough, and every hit gives the rig a new direction and speed.

#include "engine/behaviour.h"

class uprMishen2 : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request of the rig: exercise 2 is chosen
    static inline bool hideM1;           // hit requests of plates 1..4, raised by the shot resolution
    static inline bool hideM2;
    static inline bool hideM3;
    static inline bool hideM4;
    // Scoring centres of plates 1..4, world coordinates, every frame.
    static inline float mish1_10X, mish1_10Y, mish1_10Z;
    static inline float mish2_10X, mish2_10Y, mish2_10Z;
    static inline float mish3_10X, mish3_10Y, mish3_10Z;
    static inline float mish4_10X, mish4_10Y, mish4_10Z;

    static void ClassInit();

    void Update() override;

    // Centre markers: objects on the rig at each plate's scoring centre.
    engine::GameObject* mishen1 = nullptr;
    engine::GameObject* mishen2 = nullptr;
    engine::GameObject* mishen3 = nullptr;
    engine::GameObject* mishen4 = nullptr;
    // The plates themselves: inactive while broken.
    engine::GameObject* mish1 = nullptr;
    engine::GameObject* mish2 = nullptr;
    engine::GameObject* mish3 = nullptr;
    engine::GameObject* mish4 = nullptr;

private:
    int napr_Vr = 0;        // 0 turns by a positive angle, anything else by a negative one
    int speed_Vr = 25;      // whole degrees per second
    float YMisheni = 0.0f;  // the rig starts down
};
