#include "engine/sdl/platform.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/locale_names.h"

namespace engine::sdl {

// SDL's preferred locales read LANG before LANGUAGE and never LC_ALL or LC_MESSAGES; the desktop's other
// programs read them as gettext does.
std::string SdlPlatform::languageName() { return userLanguageName(); }

std::string SdlPlatform::decimalSeparator() { return userDecimalSeparator(); }

void SdlPlatform::openUrl(const std::string& url) { pages_.open(url); }

std::string programFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "";
    SDL_free(base);
    return folder;
}

void SdlPlatform::vibrate(int ms) {
    Uint32 length = static_cast<Uint32>(std::clamp(ms, 0, 10000));
    for (SDL_GameController* c : controllers) SDL_GameControllerRumble(c, 0xFFFF, 0xFFFF, length);
}

}  // namespace engine::sdl
