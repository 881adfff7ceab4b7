#pragma once
// The penalty popup of the cowboy duel.

#include "engine/behaviour.h"

class rezKovboy : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the duel

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;

private:
    bool sost_Object_Tek = false;
    float screenW = 0.0f;
    float koefW = 0.0f;
};
