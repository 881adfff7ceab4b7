// Frames drawn offscreen (SDL's offscreen video driver, EGL), checked by their pixels.
#include <gtest/gtest.h>

#include "assets/textures.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/text_metrics.h"
#include "scene/parts.h"

using engine::Color;

namespace {
constexpr int kW = 640, kH = 384;

struct Frame {
    std::vector<std::uint32_t> pixels;
    Color at(int x, int yFromTop) const {
        return assets::unpackColor(pixels.at(static_cast<size_t>(yFromTop) * kW + static_cast<size_t>(x)));
    }
};

float luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

engine::RuntimeConfig screen() {
    engine::RuntimeConfig c;
    c.screenWidth = kW;
    c.screenHeight = kH;
    c.language = "English";
    return c;
}

// Renders or skips the test: a machine without any OpenGL context cannot check pixels.
#define RENDER_OR_SKIP(rt, frame)                                                   \
    do {                                                                            \
        std::string why;                                                            \
        if (!engine::sdl::renderOffscreen(rt, (frame).pixels, why))                 \
            GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << why; \
    } while (0)
}  // namespace

TEST(Render, TheRoomShowsTheDarkBackWallAheadAndTheFloorBelow) {
    engine::Runtime rt(screen());
    scene::buildRoom(rt);
    Frame f;
    RENDER_OR_SKIP(rt, f);

    Color wall = f.at(kW / 2, kH / 2), wallAside = f.at(kW / 2 - 60, kH / 2 - 30);
    Color floor = f.at(kW / 2, kH - 10), cover = f.at(kW / 2, kH / 2 + 35), ceiling = f.at(kW / 2, 40);
    EXPECT_LT(luma(wall), 0.3f) << "the back wall straight ahead is dark";
    EXPECT_NEAR(luma(wallAside), luma(wall), 0.08f) << "the back wall fills the middle";
    EXPECT_GT(luma(floor), luma(wall) + 0.2f) << "the lit floor below it";
    EXPECT_LT(std::abs(floor.r - floor.b), 0.12f) << "concrete is grey";
    EXPECT_GT(cover.r, cover.b + 0.1f) << "the wooden cover between them";
    EXPECT_GT(luma(ceiling), 0.02f) << "the ceiling, not the background";
    // Left and right of the lane the side walls close the room.
    EXPECT_GT(luma(f.at(5, kH / 2)), luma(wall));
    EXPECT_GT(luma(f.at(kW - 6, kH / 2)), luma(wall));
}

TEST(Render, ScreenPicturesStackByDepth) {
    engine::Runtime rt(screen());  // no camera: pictures over a black frame
    auto picture = [&](const char* name, float depth, Color c, bool enabled) {
        engine::GameObject& o = rt.scene().create(name);
        o.localPosition = {0.5f, 0.5f, depth};
        engine::ScreenPicture p;
        p.color = c;
        p.rect = {-50, -50, 100, 100};
        p.enabled = enabled;
        o.addPicture(p);
        return &o;
    };
    picture("front", 5, {0, 1, 0, 1}, true);  // made first, drawn last
    picture("back", 1, {1, 0, 0, 1}, true);
    picture("hidden", 9, {0, 0, 1, 1}, false);
    engine::GameObject* half = picture("half", 7, {1, 1, 1, 0.5f}, true);
    half->picture->rect = {60, -10, 20, 20};
    Frame f;
    RENDER_OR_SKIP(rt, f);

    Color centre = f.at(kW / 2, kH / 2);
    EXPECT_EQ(centre, Color(0, 1, 0, centre.a));            // the higher depth in front, the disabled one not drawn
    EXPECT_NEAR(f.at(kW / 2 + 70, kH / 2).r, 0.5f, 0.02f);  // half white over black
    EXPECT_EQ(f.at(kW / 2 + 90, kH / 2).r, 0);
    EXPECT_EQ(f.at(kW / 2 - 60, kH / 2).g, 0);  // the rectangle ends where it is authored
}

TEST(Render, TextIsDrawnInsideTheRectangleItIsMeasuredAt) {
    engine::Runtime rt(screen());  // no camera: a black frame with only the text on it
    engine::sdl::FontTextMeasurer fonts;
    rt.setTextMeasurer(&fonts);
    engine::GameObject& o = rt.scene().create("schet");
    o.localPosition = {0.5f, 0.5f, 1};
    engine::ScreenText t;
    t.text = "Очки: 97\nTime 12.5";
    t.fontSize = 30;
    t.anchor = engine::TextAnchor::MiddleCenter;
    t.alignment = engine::TextAlignment::Center;
    o.addText(t);
    Frame f;
    RENDER_OR_SKIP(rt, f);

    engine::Rect r = *rt.screenRect(o);
    int lit = 0, outside = 0, minX = kW, maxX = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (f.at(x, y).r < 0.5f) continue;
            ++lit;
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(kH - y) - 0.5f;
            if (px < r.x - 1 || px > r.x + r.width + 1 || py < r.y - 1 || py > r.y + r.height + 1) ++outside;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(static_cast<float>(maxX - minX), r.width * 0.8f);  // the widest line spans the measured width
}
