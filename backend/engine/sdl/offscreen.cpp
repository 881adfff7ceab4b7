/*
 * Draws one frame of a run and hands back its pixels. renderOffscreen() makes a hidden window and
 * a renderer for that one picture, while renderFrame() uses a renderer and context that already
 * exist and draws into a framebuffer of its own.
 */
#include "engine/sdl/offscreen.h"

#include <stdexcept>

#include "engine/sdl/gl_framebuffer.h"
#include "engine/sdl/gl_window.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/screenshot.h"

namespace engine::sdl {

bool renderOffscreen(Runtime& rt, std::vector<std::uint32_t>& pixels, std::string& error) {
    preferOffscreenVideo();
    WindowSettings s;
    s.width = rt.screenWidth();
    s.height = rt.screenHeight();
    s.hidden = true;
    s.vsync = false;
    auto window = GlWindow::open(s, error);
    if (!window) return false;
    // The renderer lives inside the try block, so its OpenGL objects go before the window and its
    // context do.
    try {
        Renderer renderer;
        renderer.render(rt, window->width(), window->height());
        pixels = renderer.readPixels(window->width(), window->height());
    } catch (const std::runtime_error& e) {
        error = e.what();
        return false;
    }
    // The surface may come out in another size than asked for. The pixels are filled by then, so
    // on false they must not be used.
    if (window->width() != rt.screenWidth() || window->height() != rt.screenHeight()) {
        error = "the offscreen surface is " + std::to_string(window->width()) + "x" + std::to_string(window->height());
        return false;
    }
    return true;
}

bool renderOffscreenPng(Runtime& rt, const std::string& file, std::string& error) {
    std::vector<std::uint32_t> pixels;
    return renderOffscreen(rt, pixels, error) && savePng(file, pixels, rt.screenWidth(), rt.screenHeight(), error);
}

bool renderFrame(Renderer& renderer, Runtime& rt, std::vector<std::uint32_t>& pixels, std::string& error) {
    // The renderer draws to and reads from whatever is bound, so the target has to live until the
    // pixels are read.
    GlFramebuffer target(rt.screenWidth(), rt.screenHeight());
    if (!target.complete()) {
        error = "no framebuffer of " + std::to_string(rt.screenWidth()) + "x" + std::to_string(rt.screenHeight());
        return false;
    }
    renderer.render(rt, rt.screenWidth(), rt.screenHeight());
    pixels = renderer.readPixels(rt.screenWidth(), rt.screenHeight());
    return true;
}

}  // namespace engine::sdl
