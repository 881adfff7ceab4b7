// What the rendered benchmarks share: a hidden offscreen window without vsync, and the whole game as the
// window runs it, with the real fonts, at 1280x768 with the store in memory.
#pragma once

#include <memory>
#include <string>

#include "app/game_setup.h"
#include "engine/runtime.h"
#include "engine/sdl/gl_window.h"

namespace bench {

inline std::unique_ptr<engine::sdl::GlWindow> openOffscreen(std::string& error) {
    engine::sdl::preferOffscreenVideo();
    engine::sdl::WindowSettings s;
    s.hidden = true;
    s.vsync = false;
    return engine::sdl::GlWindow::open(s, error);
}

struct RenderedGame {
    const std::unique_ptr<engine::Runtime> run = app::setUpGame({});
    engine::Runtime& rt = *run;

    RenderedGame() { rt.start(); }
};

}  // namespace bench
