#pragma once
// The marker on the chosen exercise button: a bar that moves on the buttons' grid.

#include <array>

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/math.h"

class menyMarkerMishen : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    // The anchor of exercise N, in fractions of the screen, at index N - 1: two rows of four.
    static constexpr std::array<engine::Vec2, 8> kGrid{{
        {0.309f, 0.75f},
        {0.436f, 0.75f},
        {0.564f, 0.75f},
        {0.691f, 0.75f},
        {0.309f, 0.54f},
        {0.436f, 0.54f},
        {0.564f, 0.54f},
        {0.691f, 0.54f},
    }};

    void Start() override;
    void Update() override;

private:
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
