// The frame laid out at start-up, drawn into a window of another size: scaled with its shape kept, the
// bars black, and a screenshot still at the frame's own size.
#include <gtest/gtest.h>

#include "assets/textures.h"
#include "engine/runtime.h"
#include "engine/sdl/gl_window.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/renderer.h"

using engine::Color;

TEST(LetterboxRender, TheFrameFillsItsBoxTheBarsAreBlackAndAScreenshotKeepsTheFramesSize) {
    engine::sdl::preferOffscreenVideo();
    engine::sdl::WindowSettings s;
    s.width = 400;  // a square window for a 5:3 frame: bars above and below
    s.height = 400;
    s.hidden = true;
    s.vsync = false;
    std::string why;
    auto window = engine::sdl::GlWindow::open(s, why);
    if (!window) GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << why;

    engine::RuntimeConfig config;
    config.screenWidth = 320;
    config.screenHeight = 192;
    engine::Runtime rt(config);  // no camera: the frame is black but for its pictures
    auto picture = [&](const char* name, engine::Vec2 at, engine::Rect rect, Color c) {
        engine::GameObject& o = rt.scene().create(name);
        o.localPosition = {at.x, at.y, 1};
        engine::ScreenPicture p;
        p.color = c;
        p.rect = rect;
        o.addPicture(p);
    };
    picture("grey", {0.5f, 0.5f}, {-160, -96, 320, 192}, {0.5f, 0.5f, 0.5f, 0.99f});  // the whole frame
    picture("red", {0, 0}, {0, 0, 32, 32}, {1, 0, 0, 1});                             // its bottom left corner

    engine::sdl::Renderer renderer;
    engine::sdl::Letterbox box = engine::sdl::Letterbox::fit({320, 192}, {400, 400});
    ASSERT_EQ(box.y, 80);
    renderer.render(rt, box);
    auto pixels = renderer.readPixels(400, 400);
    auto at = [&](int x, int yFromTop) {
        return assets::unpackColor(pixels.at(static_cast<size_t>(yFromTop) * 400 + x));
    };
    for (int y : {0, 79, 320, 399}) EXPECT_LT(at(200, y).r, 0.05f) << "bar at row " << y;
    EXPECT_NEAR(at(200, 81).g, 0.5f, 0.03f) << "the frame's top row";
    EXPECT_NEAR(at(200, 318).g, 0.5f, 0.03f) << "its bottom row";
    // 32 frame pixels are 40 window pixels: the corner's picture scales with the frame.
    EXPECT_GT(at(38, 281).r, 0.9f);
    EXPECT_LT(at(38, 281).g, 0.1f);
    EXPECT_LT(at(42, 281).r, 0.6f);

    std::vector<std::uint32_t> frame;
    ASSERT_TRUE(engine::sdl::renderFrame(renderer, rt, frame, why)) << why;
    ASSERT_EQ(frame.size(), 320u * 192u);
    Color corner = assets::unpackColor(frame.at(191 * 320 + 31));
    EXPECT_GT(corner.r, 0.9f);
    EXPECT_LT(assets::unpackColor(frame.at(191 * 320 + 33)).r, 0.6f);
}
