#pragma once
// The rising points popup of a scoring hit.

#include "engine/behaviour.h"

class rezultat : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;

private:
    bool sost_Object_Tek = false;
    float screenW = 0.0f;
    float koefW = 0.0f;
};
