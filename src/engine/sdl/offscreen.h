#pragma once
// One frame of a run drawn without a visible window, at the run's screen size: screenshots of headless
// runs and render tests.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace engine::sdl {

// Pixels as RGBA rows, top row first. False with the reason when no OpenGL context can be made.
bool renderOffscreen(Runtime& rt, std::vector<std::uint32_t>& pixels, std::string& error);
bool renderOffscreenPng(Runtime& rt, const std::string& file, std::string& error);

}  // namespace engine::sdl
