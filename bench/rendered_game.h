// What the rendered benchmarks share: a hidden offscreen window without vsync, and the whole game as the
// window runs it, with the real fonts, at 1280x768 with the store in memory.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime.h"
#include "engine/sdl/gl_window.h"
#include "engine/sdl/text_metrics.h"
#include "engine/sdl/text_raster.h"
#include "scene/game_scene.h"

namespace bench {

inline std::unique_ptr<engine::sdl::GlWindow> openOffscreen(std::string& error) {
    engine::sdl::preferOffscreenVideo();
    engine::sdl::WindowSettings s;
    s.hidden = true;
    s.vsync = false;
    return engine::sdl::GlWindow::open(s, error);
}

struct RenderedGame {
    engine::sdl::FontTextMeasurer fonts;
    const engine::sdl::FontTextRasterizer glyphs;
    engine::Runtime rt;

    RenderedGame() : rt(config()) {
        rt.setTextMeasurer(&fonts);
        rt.setTextRasterizer(&glyphs);
        scene::buildGame(rt);
        rt.start();
    }

private:
    static engine::RuntimeConfig config() {
        engine::RuntimeConfig c;
        c.classInits = scene::classInitialisers();
        return c;
    }
};

}  // namespace bench
