#include "engine/sdl/x11_title.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

namespace engine::sdl {

void setLegacyWindowTitle(SDL_Window* window, const std::string& title) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    std::string text = title;
    char* list[] = {text.data()};
    XTextProperty property;
    // A positive result counts characters no encoding of the property holds: the rest is still right.
    if (Xutf8TextListToTextProperty(info.info.x11.display, list, 1, XStdICCTextStyle, &property) < Success) return;
    XSetWMName(info.info.x11.display, info.info.x11.window, &property);
    XFree(property.value);
#else
    (void)window;
    (void)title;
#endif
}

}  // namespace engine::sdl
