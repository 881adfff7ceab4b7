#include "engine/sdl/gl_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/sdl/x11_title.h"

namespace engine::sdl {

namespace {
bool softwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string r = name ? name : "";
    for (const char* soft : {"llvmpipe", "softpipe", "Software", "swrast"})
        if (r.find(soft) != std::string::npos) return true;
    return false;
}

// Until the window manager has framed the window its decorations are unknown: a title bar and thin
// edges, as most draw them, keep the first size close to the last.
constexpr Borders kLikelyBorders{32, 2, 2, 2};

// The area a window may take: the display's less its panels. Empty under the offscreen driver, which has
// no screen to fit.
SDL_Rect usableArea() {
    SDL_Rect r{0, 0, 0, 0};
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0) return r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 && SDL_GetDisplayBounds(0, &r) != 0) r = {0, 0, 0, 0};
    return r;
}

// The drawable's top left corner that centres the framed window in the area.
SDL_Point centered(const SDL_Rect& area, Size size, Borders b) {
    return {area.x + (area.w - size.width - b.left - b.right) / 2 + b.left,
            area.y + (area.h - size.height - b.top - b.bottom) / 2 + b.top};
}

// The decorations a window manager put around the shown window. It says so in a property of the window
// that SDL reads as its events come in; a manager that draws none (or none at all) leaves them zero.
bool framedBorders(SDL_Window* window, Borders& b) {
    for (int i = 0; i < 10; ++i) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return false;
        if (b.top || b.left || b.bottom || b.right) return true;
        SDL_Delay(10);
    }
    return true;
}

struct Surface {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    void close() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        *this = {};
    }
};

Surface create(const WindowSettings& s, Size size, SDL_Point at, Uint32 flags, bool msaa, std::string& error) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa ? 4 : 0);
    Surface out;
    out.window = SDL_CreateWindow(s.title.c_str(), at.x, at.y, size.width, size.height, flags);
    if (out.window) out.context = SDL_GL_CreateContext(out.window);
    if (!out.context) {
        error = SDL_GetError();
        out.close();
    }
    return out;
}
}  // namespace

void preferOffscreenVideo() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT); }

bool videoHasDisplay() {
    // The hint falls back on the environment's variable; either may list several drivers.
    const std::string asked = SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
    const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const bool noWayland = asked.empty() && (!runtimeDir || !*runtimeDir) && (!wayland || *wayland != '/');
    if (noWayland) {
        // No Wayland compositor can be reached, and its library would only say so on standard error: SDL
        // tries its other drivers, in its own order.
        std::string others;
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
            if (std::strcmp(SDL_GetVideoDriver(i), "wayland") != 0)
                others += (others.empty() ? "" : ",") + std::string(SDL_GetVideoDriver(i));
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, others.c_str(), SDL_HINT_DEFAULT);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (noWayland) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) return true;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") return true;
    for (size_t from = 0; from <= asked.size();) {
        const size_t to = std::min(asked.find(',', from), asked.size());
        if (SDL_strcasecmp(asked.substr(from, to - from).c_str(), driver.c_str()) == 0) return true;
        from = to + 1;
    }
    return false;
}

std::unique_ptr<GlWindow> GlWindow::open(const WindowSettings& s, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GlWindow> w(new GlWindow());
    const bool placed = s.fitScreen && !s.fullscreen;
    const SDL_Rect area = placed ? usableArea() : SDL_Rect{0, 0, 0, 0};
    const bool bounded = area.w > 0 && area.h > 0;
    const std::optional<Size> request =
        !s.fitScreen || s.sizeGiven ? std::optional<Size>(Size{s.width, s.height}) : std::nullopt;
    WindowFit fit = placed ? fitWindow(request, {area.w, area.h}, bounded ? kLikelyBorders : Borders{})
                           : WindowFit{{s.width, s.height}, false};
    SDL_Point at =
        bounded ? centered(area, fit.size, kLikelyBorders) : SDL_Point{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};

    Uint32 flags = SDL_WINDOW_OPENGL | (s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) |
                   (s.fitScreen ? SDL_WINDOW_RESIZABLE : 0);
    // A plain context first, hidden: starting a driver is slow, and on a software rasterizer four
    // samples cost more than the frame's whole budget, so there it is the one kept.
    Surface plain = create(s, fit.size, at, flags | SDL_WINDOW_HIDDEN, false, error);
    if (!plain.context) {
        error = "no OpenGL 3.3 context: " + error;
        return nullptr;
    }
    SDL_GL_MakeCurrent(plain.window, plain.context);
    Surface kept = plain;
    if (s.multisample && !softwareRenderer()) {
        std::string ignored;
        Surface msaa =
            create(s, fit.size, at, flags | (s.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN), true, ignored);
        if (msaa.context) {
            plain.close();
            kept = msaa;
            w->multisampled_ = true;
        }
    }
    if (!w->multisampled_ && !s.hidden) SDL_ShowWindow(kept.window);
    w->window_ = kept.window;
    w->context_ = kept.context;
    setLegacyWindowTitle(w->window_, s.title);
    SDL_GL_MakeCurrent(w->window_, w->context_);
    w->vsync_ = s.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!s.vsync) SDL_GL_SetSwapInterval(0);

    // Shown, the window has its real decorations: the size is fitted again to them before anything is
    // laid out, so the layout is made for the window the player sees.
    Borders real;
    if (bounded && !s.hidden && framedBorders(w->window_, real)) {
        WindowFit refit = fitWindow(request, {area.w, area.h}, real);
        if (refit.size.width != fit.size.width || refit.size.height != fit.size.height)
            SDL_SetWindowSize(w->window_, refit.size.width, refit.size.height);
        SDL_Point pos = centered(area, refit.size, real);
        SDL_SetWindowPosition(w->window_, pos.x, pos.y);
        fit = refit;
    }
    w->reduced_ = fit.reduced;
    w->resized();
    // The layout follows the window's pixels (a display's own size in full screen), whatever a window
    // manager made of the window on the way.
    w->frame_ = s.fullscreen ? Size{w->width_, w->height_} : fit.size;
    if (w->multisampled_) glEnable(GL_MULTISAMPLE);
    return w;
}

GlWindow::~GlWindow() {
    if (inFlight_) glDeleteSync(inFlight_);
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::resized() {
    SDL_GetWindowSize(window_, &points_.width, &points_.height);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    if (width_ <= 0 || height_ <= 0) {
        width_ = points_.width;
        height_ = points_.height;
    }
}

Letterbox GlWindow::letterbox() const { return Letterbox::fit(frame_, {width_, height_}); }
Letterbox GlWindow::pointerLetterbox() const { return Letterbox::fit(frame_, points_); }

double GlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void GlWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
    setLegacyWindowTitle(window_, title);
}

void GlWindow::setIcon(const Texture& t) {
    if (t.width <= 0 || t.height <= 0 || t.pixels.size() < static_cast<size_t>(t.width) * static_cast<size_t>(t.height))
        return;
    // The picture's rows run bottom up, a surface's top down.
    std::vector<std::uint32_t> rows(t.pixels.size());
    for (int y = 0; y < t.height; ++y)
        std::copy_n(t.pixels.begin() + static_cast<ptrdiff_t>(y) * t.width, t.width,
                    rows.begin() + static_cast<ptrdiff_t>(t.height - 1 - y) * t.width);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), t.width, t.height, 32, t.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_);
    if (inFlight_) {
        glClientWaitSync(inFlight_, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);  // at most a second
        glDeleteSync(inFlight_);
    }
    inFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GlWindow::waitForGpu() const { glFinish(); }

std::optional<WindowEvent> windowEventOf(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return WindowEvent::Minimized;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return WindowEvent::Restored;
        case SDL_WINDOWEVENT_HIDDEN:
            return WindowEvent::Hidden;
        case SDL_WINDOWEVENT_SHOWN:
            return WindowEvent::Shown;
        default:
            return std::nullopt;
    }
}

}  // namespace engine::sdl
