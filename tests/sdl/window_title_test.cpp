// The window's titles as an X11 window manager reads them. Needs an X display (a desktop, or Xvfb); the
// suite's offscreen driver has none, so there it is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/sdl/gl_window.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace {
// WM_NAME decoded by the encoding its type names, as Xlib gives it to a window list.
std::string legacyTitle(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return "(no X11 window)";
    XTextProperty property;
    if (!XGetWMName(info.info.x11.display, info.info.x11.window, &property)) return "(no WM_NAME)";
    char** list = nullptr;
    int count = 0;
    std::string text = "(not decoded)";
    if (Xutf8TextPropertyToTextList(info.info.x11.display, &property, &list, &count) >= Success && count > 0)
        text = list[0];
    if (list) XFreeStringList(list);
    XFree(property.value);
    return text;
}
}  // namespace

TEST(WindowTitle, TheLegacyX11TitleReadsAsTheTitleInEitherLanguage) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    for (const char* title : {"Тир", "Pistol Range", "Café"}) {
        engine::sdl::WindowSettings s;
        s.title = title;
        s.width = 64;
        s.height = 64;
        s.hidden = true;
        s.vsync = false;
        std::string why;
        auto window = engine::sdl::GlWindow::open(s, why);
        if (!window) {
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            GTEST_SKIP() << "no X11 window with OpenGL here: " << why;
        }
        EXPECT_EQ(legacyTitle(window->window()), title);
        window->setTitle("Pistol Range");
        EXPECT_EQ(legacyTitle(window->window()), "Pistol Range");
        window->setTitle(title);
        EXPECT_EQ(legacyTitle(window->window()), title);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}
