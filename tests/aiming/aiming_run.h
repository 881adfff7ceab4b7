#pragma once
// Helpers of the gun-side tests: a fresh game run per test, and the few steps the menu would take.

#include <string>

#include "aiming/uprGilza.h"
#include "aiming/uprPistol.h"
#include "aiming/upravlenie.h"
#include "core/basicModule.h"
#include "range/raschetPuli.h"
#include "support/game_run.h"

namespace aiming_test {

constexpr float kFrame = 1.0f / 60.0f;

// What the start button does to the shared fields when it starts a series of `cartridges`.
void pressStart(int cartridges);

// Starts a series and runs frames until the pistol has arrived and the aiming controls are shown; the shot
// requests stay raised for the test to take.
void raisePistol(testing_support::GameRun& run, int cartridges = 15);

// Stands in for the shot resolution: takes a raised shot request, returns whether there was one.
inline bool takeShotRequest() {
    bool raised = raschetPuli::Kontrol;
    raschetPuli::Kontrol = false;
    return raised;
}

// The sounds played from `from` on, by clip name.
int soundsOf(testing_support::GameRun& run, const std::string& clip, size_t from = 0);

// Fractions of the screen to pixels of the run's screen.
engine::Vec2 pixels(testing_support::GameRun& run, float x, float y);

}  // namespace aiming_test
