#pragma once
// One frame of a run drawn without a visible window, at the run's screen size: screenshots of headless
// runs and render tests.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/sdl/renderer.h"

namespace engine::sdl {

// Pixels as RGBA rows, top row first. False with the reason when no OpenGL context can be made.
bool renderOffscreen(Runtime& rt, std::vector<std::uint32_t>& pixels, std::string& error);
bool renderOffscreenPng(Runtime& rt, const std::string& file, std::string& error);

// With a context already current (a window of any size): the run's frame at the run's own screen size,
// drawn apart from the window. False with the reason when the driver has no such framebuffer.
bool renderFrame(Renderer& renderer, Runtime& rt, std::vector<std::uint32_t>& pixels, std::string& error);

}  // namespace engine::sdl
