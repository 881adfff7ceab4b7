/*
 * Starts and stops SDL, shows start faults in a message box, and passes each event taken from
 * SDL's queue to the frame loop, the window and the input pump in that order. The pump's answer
 * decides whether the draining goes on.
 */
#include "engine/sdl/session.h"

#include <SDL.h>

#include <cstring>

#include "engine/printable.h"

namespace engine::sdl {

SdlSession::SdlSession() : ok_(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0) {
    if (!ok_) error_ = SDL_GetError();
}

SdlSession::~SdlSession() { SDL_Quit(); }

void tellInABox(const std::string& title, const std::string& text) {
    // SDL counts starts of a subsystem, so the matching quit below leaves video running if it was
    // already up.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), printable(text).c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
bool take(const SDL_Event& e, FrameLoop& loop, GlWindow& window, InputPump& pump) {
    if (auto w = windowEventOf(e)) loop.windowEvent(*w);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window.resized();
        pump.setLetterbox(window.pointerLetterbox());
    }
    return pump.handle(e);
}
}  // namespace

bool takeEvents(FrameLoop& loop, GlWindow& window, InputPump& pump, int awayWaitMs) {
    SDL_Event e;
    bool open = true;
    // The waited event is already off the queue, so it must be handled here; a timeout leaves
    // `open` true.
    if (loop.paused() && SDL_WaitEventTimeout(&e, awayWaitMs)) open = take(e, loop, window, pump);
    while (open && SDL_PollEvent(&e)) open = take(e, loop, window, pump);
    return open;
}

}  // namespace engine::sdl
