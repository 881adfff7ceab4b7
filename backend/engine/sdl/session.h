#pragma once
// SDL's side of a run in a window: SDL kept up for the run, a fault told in a box, and the window
// system's news handed on to the frame loop, the window and the input.

#include <string>

#include "engine/frame_loop.h"
#include "engine/sdl/gl_window.h"
#include "engine/sdl/input_pump.h"

namespace engine::sdl {

// Keeps SDL's event and controller side up while it lives.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }  // why it did not start

private:
    bool ok_ = false;
    std::string error_;
};

// A player who starts the game from a desktop menu sees no terminal, so a fault that stops the start is
// also shown in a box, where there is a display to show it on (never under the offscreen driver of tests).
void tellInABox(const std::string& title, const std::string& text);

// Every event waiting, to the frame loop, the window and the input; while the game is away, first a wait
// of up to `awayWaitMs` for one, so the loop sleeps there. False once the player has closed the window:
// the events after that one are left waiting.
bool takeEvents(FrameLoop& loop, GlWindow& window, InputPump& pump, int awayWaitMs);

}  // namespace engine::sdl
