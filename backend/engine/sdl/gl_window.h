#pragma once
// A window with an OpenGL 3.3 core context, current on the calling thread. Under SDL's offscreen video
// driver the "window" is an EGL surface without any display, which is how tests and screenshots render.
// The frame keeps the size the window opened with (the layout is chosen once, as on a phone); a window
// resized later shows it letterboxed.

#include <memory>
#include <optional>
#include <string>

#include "engine/frame_loop.h"
#include "engine/resources.h"
#include "engine/sdl/window_geometry.h"

struct SDL_Window;
union SDL_Event;
typedef struct __GLsync* GLsync;

namespace engine::sdl {

struct WindowSettings {
    std::string title = "Pistol Range";
    int width = 1280;  // the drawable, in pixels
    int height = 768;
    // A window for a player: resizable, placed on the display, and sized by fitWindow: the size above as
    // the request when `sizeGiven`, else the default.
    bool fitScreen = false;
    bool sizeGiven = true;
    bool fullscreen = false;
    bool hidden = false;
    bool multisample = true;  // 4x where a hardware driver offers it
    bool vsync = true;
};

class GlWindow {
public:
    // Initialises SDL's video; nullptr with the reason in `error` when no window or context can be made.
    static std::unique_ptr<GlWindow> open(const WindowSettings& settings, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    int width() const { return width_; }  // the drawable, in pixels, now
    int height() const { return height_; }
    Size frame() const { return frame_; }  // the layout's size, fixed at opening
    bool sizeReduced() const { return reduced_; }
    bool multisampled() const { return multisampled_; }
    bool vsyncSet() const { return vsync_; }
    double refreshRate() const;  // of the window's display; 0 when it does not say

    // After the window's size changed: the drawable and the two letterboxes follow.
    void resized();
    Letterbox letterbox() const;         // the frame in the drawable's pixels, for drawing
    Letterbox pointerLetterbox() const;  // the same in the window's units, for the mouse and touches

    void setTitle(const std::string& title);
    void setIcon(const Texture& picture);
    // Swaps, and keeps at most one earlier frame waiting in the driver: a swap that does not wait (no
    // vsync, the offscreen driver) would otherwise let the queue of work grow without end.
    void present();
    void waitForGpu() const;  // until every command sent so far has run: for timing frames

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GLsync inFlight_ = nullptr;
    int width_ = 0, height_ = 0;
    Size points_;
    Size frame_;
    bool reduced_ = false;
    bool multisampled_ = false;
    bool vsync_ = false;
};

// Before SDL starts its video: the offscreen driver unless the environment names another.
void preferOffscreenVideo();

// Starts SDL's video for a window a player is to see, and says whether it has a screen to show one on.
// False when SDL found no display and fell back of its own accord on a driver without one (offscreen,
// dummy), which neither SDL_VIDEODRIVER nor the hint of that name asked for. A start that fails is true
// here: GlWindow::open says why.
bool videoHasDisplay();

// What a window event means for the frame loop: minimised, hidden and their ends; nullopt for the rest.
std::optional<WindowEvent> windowEventOf(const SDL_Event& e);

}  // namespace engine::sdl
