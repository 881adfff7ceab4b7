/*
 * Checks that enough pixels came, forces their alpha to full in a copy, and has SDL_image write
 * that copy as a PNG.
 */
#include "engine/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

bool savePng(const std::string& file, const std::vector<std::uint32_t>& pixels, int width, int height,
             std::string& error) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        error = "no frame to write";
        return false;
    }
    // The picture is opaque whatever alpha the framebuffer kept.
    std::vector<std::uint32_t> opaque(pixels.begin(), pixels.begin() + static_cast<ptrdiff_t>(width) * height);
    for (std::uint32_t& p : opaque) p |= 0xFF000000u;
    // The surface borrows the memory of `opaque`, so the vector must outlive it. Rows are packed
    // without padding: 640 pixels make a pitch of 2560 bytes.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) error = std::string("cannot write ") + file + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine::sdl
