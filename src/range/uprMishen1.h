#pragma once
// The paper target of exercise 1: drifts slowly from side to side and publishes the centre of its ten.

#include "engine/behaviour.h"

class uprMishen1 : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request of the rig: exercise 1 is chosen
    static inline float mish10X;         // centre of the ten, world coordinates, every frame
    static inline float mish10Y;
    static inline float mish10Z;

    static void ClassInit() {
        sost_Object_New = true;
        mish10X = 0.0f;
        mish10Y = 0.0f;
        mish10Z = 0.0f;
    }

    void Update() override;

private:
    float YMisheni = 1.0f;  // the rig starts up
    float XMisheni = 0.0f;
    int NDMisheni = 0;  // 0 drifts toward -x, anything else toward +x
};
