#pragma once
// Where the menu's elements stand: anchors in pixels of the 800 x 480 reference screen, depths among the
// screen elements, and the menu pistol's place in front of the camera.

#include "core/reference_screen.h"
#include "core/room_measures.h"
#include "engine/math.h"

namespace scene::menu_layout {

constexpr float kMenuDepth = 1;
constexpr float kMarkerDepth = 1.5f;
constexpr float kSplashDepth = 20;
// In front of the splash too, so a question asked while it still shows can be read and answered.
constexpr float kMaskDepth = 30;
constexpr float kConfirmationDepth = 31;

enum class Place {
    Pistol,
    Distance,
    AimingMode,  // the left column
    FiringMethod,
    StickSide,
    Sensitivity,  // the right column
    Sound,
    Vibration,
    Policy,
    Start,  // the bottom row
    BestResult,
    Task,  // the lines between the grid and the start button
    Question,
    No,
    Yes,  // either confirmation
};

constexpr engine::Vec2 at(Place p) {
    switch (p) {
        case Place::Pistol:
            return {98, 426};
        case Place::Distance:
            return {98, 322};
        case Place::AimingMode:
            return {98, 218};
        case Place::FiringMethod:
            return {702, 426};
        case Place::StickSide:
            return {702, 322};
        case Place::Sensitivity:
            return {702, 218};
        case Place::Sound:
            return {56, 44};
        case Place::Vibration:
            return {152, 44};
        case Place::Policy:
            return {740, 44};
        case Place::Start:
            return {400, 44};
        case Place::BestResult:
            return {400, 150};
        case Place::Task:
            return {400, 108};
        case Place::Question:
            return {400, 300};
        case Place::No:
            return {300, 190};
        case Place::Yes:
            return {500, 190};
    }
    return {0, 0};
}

// In the camera's frame: a little up and ahead, so the model turns in the gap above the exercise grid. One
// scale for all five keeps their sizes true to each other, as large as lets the largest (the Desert, its
// near end swelling as it turns toward the camera) clear the grid and the screen's top edge. Its lamp
// stands nearer the camera, above and to the left, and reaches no further than the model.
inline const engine::Vec3 kPistolInView{0.0f, 0.26f, 0.85f};
inline const engine::Vec3 kPistolLamp{-0.12f, 0.4f, 0.6f};
inline const engine::Vec3 kCameraAtRest{0.0f, core::room::kEyeY,
                                        core::room::kNearEyeZ};  // used when the scene has no camera
constexpr float kPistolScale = 0.333f;

}  // namespace scene::menu_layout
