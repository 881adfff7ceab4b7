#pragma once
// The task line: names the chosen exercise's task when it changes, holds it 2 s and fades it in 1 s.

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/components.h"

class helpMishen : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    static constexpr float kHold = 2.0f;      // seconds at full opacity
    static constexpr float kFadeRate = 1.0f;  // alpha per second

    // The task of exercise 1..8 in the chosen language; nullptr outside.
    static const char* taskText(int exercise, bool russian);

    void Start() override;
    void Update() override;

private:
    bool sost_Object_Tek = false;
    int vibranaMishen = 0;  // the exercise announced last; 0 before the first
    float alphaT = 0.0f;
    float zadText = 0.0f;  // hold timer, counting down
    engine::ScreenText* line = nullptr;
    core::ScreenScale scale;
};
