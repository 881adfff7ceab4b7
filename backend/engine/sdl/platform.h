#pragma once
// The desktop's device services: the system language from the messages locale, the decimal separator
// from the numeric locale of the environment, web pages through xdg-open (no shell), quitting, and
// vibration as rumble on the game controllers that have it.

#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/sdl/page_opener.h"

typedef struct _SDL_GameController SDL_GameController;

namespace engine::sdl {

class SdlPlatform : public PlatformBackend {
public:
    std::string languageName() override;
    std::string decimalSeparator() override;
    void openUrl(const std::string& url) override;
    void quit() override { quitRequested = true; }
    void vibrate(int ms) override;

    std::vector<SDL_GameController*> controllers;  // kept by the input side
    bool quitRequested = false;

private:
    PageOpener pages_;
};

// The running program's folder, as the system tells it; empty when it does not.
std::string programFolder();

}  // namespace engine::sdl
