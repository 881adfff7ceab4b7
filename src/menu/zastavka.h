#pragma once
// The start-up splash: covers the screen for 3 s, then fades out. It starts shown and has no show request.

#include "core/screen_element.h"
#include "engine/behaviour.h"

class zastavka : public engine::Behaviour {
public:
    static constexpr float kHold = 3.0f;      // seconds
    static constexpr float kFadeRate = 0.8f;  // alpha per second

    void Start() override;
    void Update() override;

private:
    float zadZastavki = 0.0f;  // hold timer
    float alpha_Zastavki = 1.0f;
    core::ScreenScale scale;
};
