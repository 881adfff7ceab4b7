#pragma once
// The fire button, shown with button firing; its picture carries a Russian or an English label.

#include "engine/behaviour.h"
#include "engine/resources.h"

class knFire : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the aiming input

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;

    engine::Texture* textureRus = nullptr;  // handed over by the scene
    engine::Texture* textureEng = nullptr;

private:
    bool sost_Object_Tek = false;
    float screenW = 0.0f;
    float koefW = 0.0f;
};
