#pragma once
// The score line shown during a series: the series score and the running series time.

#include "engine/behaviour.h"

class score : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;

private:
    bool sost_Object_Tek = false;
    float screenW = 0.0f;
    float koefW = 0.0f;
};
