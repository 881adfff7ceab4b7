/*
 * Opens an SDL window with an OpenGL 3.3 core context and takes it down again. Opening tries a
 * hidden window without multisampling first, asks its driver what it is, and only then may replace
 * it with a multisampled one. The window object owns whichever pair is kept, along with one start
 * of SDL's video subsystem.
 */
#include "engine/sdl/gl_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <string>

namespace engine::sdl {

namespace {
// Needs a current context. Without one the name is null, which reads as an empty string and so
// counts as hardware.
bool softwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string r = name ? name : "";
    for (const char* soft : {"llvmpipe", "softpipe", "Software", "swrast"})
        if (r.find(soft) != std::string::npos) return true;
    return false;
}
}  // namespace

void preferOffscreenVideo() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT); }

namespace {
struct Surface {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    void close() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        *this = {};
    }
};

Surface create(const WindowSettings& s, Uint32 flags, bool msaa, std::string& error) {
    // The attributes are global to SDL and apply to windows made afterwards, so each attempt
    // starts from the defaults.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa ? 4 : 0);
    Surface out;
    out.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                                  flags);
    if (out.window) out.context = SDL_GL_CreateContext(out.window);
    if (!out.context) {
        // Read before closing, since the calls that destroy the window may change SDL's last
        // error.
        error = SDL_GetError();
        out.close();
    }
    return out;
}
}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const WindowSettings& s, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // From here on the destructor balances the video start, on the early return as well.
    std::unique_ptr<GlWindow> w(new GlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | (s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A plain context first, hidden: starting a driver is slow, and on a software rasterizer four
    // samples cost more than the frame's whole budget, so there it is the one kept.
    Surface plain = create(s, flags | SDL_WINDOW_HIDDEN, false, error);
    if (!plain.context) {
        error = "no OpenGL 3.3 context: " + error;
        return nullptr;
    }
    // The renderer's name can only be asked of the current context.
    SDL_GL_MakeCurrent(plain.window, plain.context);
    Surface kept = plain;
    if (s.multisample && !softwareRenderer()) {
        std::string ignored;
        Surface msaa = create(s, flags | (s.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN), true, ignored);
        if (msaa.context) {
            plain.close();
            kept = msaa;
            w->multisampled_ = true;
        }
    }
    // The multisampled window was created visible; the plain one was created hidden and still has
    // to be shown.
    if (!w->multisampled_ && !s.hidden) SDL_ShowWindow(kept.window);
    w->window_ = kept.window;
    w->context_ = kept.context;
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // -1 asks for adaptive sync, which not every driver has; 1 is ordinary sync.
    if (s.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!s.vsync) SDL_GL_SetSwapInterval(0);
    // The real size can differ from the requested one, as in desktop fullscreen.
    SDL_GL_GetDrawableSize(w->window_, &w->width_, &w->height_);
    if (w->width_ <= 0 || w->height_ <= 0) SDL_GetWindowSize(w->window_, &w->width_, &w->height_);
    if (w->multisampled_) glEnable(GL_MULTISAMPLE);
    return w;
}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::present() { SDL_GL_SwapWindow(window_); }

void GlWindow::waitForGpu() const { glFinish(); }

}  // namespace engine::sdl
