#pragma once
// Writes RGBA pixels (rows top first, bytes R, G, B, A) as a PNG file.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

// False with the reason in `error` when the file cannot be written.
bool savePng(const std::string& file, const std::vector<std::uint32_t>& pixels, int width, int height,
             std::string& error);

}  // namespace engine::sdl
