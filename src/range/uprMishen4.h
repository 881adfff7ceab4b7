#pragma once
// The five candles of exercise 4. A hit flame goes out; when all five are out the rig sinks, every flame is
// lit again at the bottom and the rig rises, so a series never runs out of flames. The flames flicker
// through eight pictures, each at its own place in the cycle.

#include "engine/behaviour.h"
#include "engine/resources.h"

class uprMishen4 : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request of the rig: exercise 4, and not relighting
    static inline bool hideM1;           // hit requests of candles 1..5, raised by the shot resolution
    static inline bool hideM2;
    static inline bool hideM3;
    static inline bool hideM4;
    static inline bool hideM5;

    static void ClassInit() {
        sost_Object_New = false;
        hideM1 = false;
        hideM2 = false;
        hideM3 = false;
        hideM4 = false;
        hideM5 = false;
    }

    void Update() override;

    // Flames 1..5: active while lit, each with a material of its own.
    engine::GameObject* fire_1 = nullptr;
    engine::GameObject* fire_2 = nullptr;
    engine::GameObject* fire_3 = nullptr;
    engine::GameObject* fire_4 = nullptr;
    engine::GameObject* fire_5 = nullptr;
    // The flicker pictures in cycle order.
    engine::Texture* texture_1 = nullptr;
    engine::Texture* texture_2 = nullptr;
    engine::Texture* texture_3 = nullptr;
    engine::Texture* texture_4 = nullptr;
    engine::Texture* texture_5 = nullptr;
    engine::Texture* texture_6 = nullptr;
    engine::Texture* texture_7 = nullptr;
    engine::Texture* texture_8 = nullptr;

private:
    float YMisheni = 0.0f;  // the rig starts down
    int flagPodjig = 0;     // 1 from all five found out until the rig is down again
    int frameFire = 1;      // flicker picture, 1..8
    float zadFrameFire = 0.0f;
};
