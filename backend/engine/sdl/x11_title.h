#pragma once
// The legacy X11 title of a window (WM_NAME), in the encoding the property's type says. SDL stores the
// title's UTF-8 bytes there as Latin-1 text, which window lists and tools that read WM_NAME show as
// mojibake for any Cyrillic; _NET_WM_NAME, which SDL sets too, is right already.

#include <string>

struct SDL_Window;

namespace engine::sdl {

// Latin-1 where the title is all Latin-1, compound text otherwise. Nothing where the window is not an
// X11 one (Wayland, the offscreen driver).
void setLegacyWindowTitle(SDL_Window* window, const std::string& title);

}  // namespace engine::sdl
