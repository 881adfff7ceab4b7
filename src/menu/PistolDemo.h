#pragma once
// The chosen pistol turning in the menu. Its object carries the five models and keeps running while they
// are switched off.

#include "engine/behaviour.h"
#include "engine/game_object.h"

class PistolDemo : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    static constexpr float kTurnRate = 90.0f;  // degrees per second: one turn in 4 s

    void Start() override;
    void Update() override;

    // The models of pistols 0 to 4, children of this object.
    engine::GameObject* PistolBeretta = nullptr;
    engine::GameObject* PistolLuger = nullptr;
    engine::GameObject* PistolColt = nullptr;
    engine::GameObject* PistolPM = nullptr;
    engine::GameObject* PistolDesert = nullptr;

    float angle() const { return PistolUgol; }

private:
    bool sost_Object_Tek = false;
    float PistolUgol = 90.0f;  // degrees about the vertical axis
};
