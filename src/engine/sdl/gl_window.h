#pragma once
// A window with an OpenGL 3.3 core context, current on the calling thread. Under SDL's offscreen video
// driver the "window" is an EGL surface without any display, which is how tests and screenshots render.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine::sdl {

struct WindowSettings {
    std::string title = "Pistol Range";
    int width = 1280;
    int height = 768;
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
    int width() const { return width_; }  // the drawable, in pixels
    int height() const { return height_; }
    bool multisampled() const { return multisampled_; }
    void present();
    void waitForGpu() const;  // until every command sent so far has run: for timing frames

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
    bool multisampled_ = false;
};

// Before SDL starts its video: the offscreen driver unless the environment names another.
void preferOffscreenVideo();

}  // namespace engine::sdl
