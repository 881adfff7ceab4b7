// The window draws texts from the same font, at the same sizes, as the headless run measures them.
#include <gtest/gtest.h>

#include "engine/sdl/text_metrics.h"
#include "engine/sdl/text_raster.h"

// Layout is worked out by measuring and the window draws the raster, so the two must agree to the
// pixel. The cases include Cyrillic, an inner and a trailing line break, and a very small size.
TEST(Text, RasterizedTextHasTheMeasuredSize) {
    engine::sdl::FontTextMeasurer headless;
    ASSERT_TRUE(headless.ready()) << "the game font " << PR_FONT_FILE << " is missing";
    struct Case {
        const char* text;
        int size;
    } cases[] = {
        {"PLAY", 24},     {"ИГРАТЬ", 24}, {"Рекорд: 98  Время: 31.4", 16}, {"two\nlines", 20}, {"trailing\n", 20},
        {"Ёё Її Ўў", 40}, {"1", 7}};
    for (const Case& c : cases) {
        engine::Vec2 m = headless.measure(c.text, c.size);
        // The shared measurer must give the same answer as one constructed on its own, or the
        // result would depend on which instance was asked.
        engine::Vec2 shared = engine::sdl::gameFontMeasurer().measure(c.text, c.size);
        EXPECT_EQ(m, shared) << c.text;
        // Alignment may move lines inside the picture but must not change its size.
        for (auto align : {engine::TextAlignment::Left, engine::TextAlignment::Center, engine::TextAlignment::Right}) {
            engine::Texture t = engine::sdl::rasterizeText(c.text, c.size, align);
            EXPECT_EQ(t.width, static_cast<int>(m.x)) << c.text;
            EXPECT_EQ(t.height, static_cast<int>(m.y)) << c.text;
        }
    }
    EXPECT_EQ(engine::sdl::rasterizeText("", 20).width, 0);
}

TEST(Text, LinesAlignWithinTheWidestLine) {
    // Finds the leftmost column with ink by scanning column by column. Rows run from the bottom
    // up, so the first half of them holds the second line. The top byte of a pixel is its alpha,
    // and the threshold of 128 passes over faint smoothed edges.
    auto firstInkColumn = [](const engine::Texture& t) {
        for (int x = 0; x < t.width; ++x)
            for (int y = 0; y < t.height / 2; ++y)  // the lower line: the short one
                if ((t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)] >> 24) >
                    128)
                    return x;
        return -1;
    };
    const char* text = "a long first line\nshort";
    int left = firstInkColumn(engine::sdl::rasterizeText(text, 20, engine::TextAlignment::Left));
    int center = firstInkColumn(engine::sdl::rasterizeText(text, 20, engine::TextAlignment::Center));
    int right = firstInkColumn(engine::sdl::rasterizeText(text, 20, engine::TextAlignment::Right));
    // The picture is as wide as the long first line, so the short line starts further right as
    // alignment goes from left through centre to right.
    EXPECT_LT(left, center);
    EXPECT_LT(center, right);
}

// A screen text with an outline is its plain glyphs, in its colour, moved in by the outline's width, over
// a dark rim that reaches that width beyond them and no further; without an outline it is the plain glyphs.
TEST(Text, AnOutlinedScreenTextIsItsGlyphsOverARimOfTheOutlinesWidth) {
    struct Case {
        const char* text;
        int size;
        engine::TextAlignment align;
        int margin;
    } cases[] = {{"SHOOT THE TEN", 20, engine::TextAlignment::Center, 1},
                 {"ВЫЙТИ ИЗ ИГРЫ ?", 64, engine::TextAlignment::Center, 4},
                 {"ОЧЕНЬ ХОРОШО.\nTAP", 40, engine::TextAlignment::Right, 3},
                 {"1", 7, engine::TextAlignment::Left, 1}};
    // Coordinates outside the picture read as clear, which lets the loops below look up shifted
    // and neighbouring pixels without checking the edges themselves.
    const auto alphaOf = [](const engine::Texture& t, int x, int y) {
        if (x < 0 || y < 0 || x >= t.width || y >= t.height) return 0u;
        return t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)] >> 24;
    };
    for (const Case& c : cases) {
        const engine::Texture plain = engine::sdl::rasterizeText(c.text, c.size, c.align);
        engine::ScreenText look;
        look.text = c.text;
        look.fontSize = c.size;
        look.alignment = c.align;
        look.color = {1.0f, 0.85f, 0.35f, 0.4f};  // its alpha is the drawing's, not the picture's
        look.outline = {0.02f, 0.02f, 0.03f, 0.9f};
        const engine::sdl::TextPicture outlined = engine::sdl::rasterizeScreenText(look);
        const int m = outlined.margin;
        // The sizes must be exact before any pixel is compared, because the loops below index both
        // pictures through this margin.
        ASSERT_EQ(m, c.margin) << c.text;
        ASSERT_EQ(outlined.texture.width, plain.width + 2 * m) << c.text;
        ASSERT_EQ(outlined.texture.height, plain.height + 2 * m) << c.text;
        int inked = 0, rim = 0, stray = 0;
        for (int y = 0; y < outlined.texture.height; ++y)
            for (int x = 0; x < outlined.texture.width; ++x) {
                const std::uint32_t p =
                    outlined.texture.pixels[static_cast<size_t>(y) * static_cast<size_t>(outlined.texture.width) +
                                            static_cast<size_t>(x)];
                // The outlined picture has m extra pixels on every side, so its pixel (x, y) lies
                // over (x - m, y - m) of the plain one. With a margin of 4, (4, 4) falls on the
                // plain picture's (0, 0).
                const std::uint32_t glyph = alphaOf(plain, x - m, y - m);
                if (glyph == 255) {
                    ++inked;
                    // Red is in the lowest byte and alpha in the highest: 1.0 gives FF, 0.85 * 255
                    // = 216.75 rounds to D9, 0.35 * 255 = 89.25 rounds to 59, and alpha stays FF
                    // despite the 0.4 above.
                    EXPECT_EQ(p, 0xFF59D9FFu) << c.text << " at " << x << "," << y;  // the text's colour, opaque
                }
                // Clear pixels and those with any glyph ink are left out, partly covered glyph
                // edges among them, since there the text's colour and the rim may mix.
                if (p >> 24 == 0 || glyph > 0) continue;
                ++rim;
                bool near = false;
                // The search reaches one pixel beyond the margin, which leaves room for a smoothed
                // outer edge. With m = 1 it covers the 5 by 5 square around the pixel, and it
                // stops at the first ink found.
                for (int dy = -m - 1; dy <= m + 1 && !near; ++dy)
                    for (int dx = -m - 1; dx <= m + 1 && !near; ++dx) near = alphaOf(plain, x - m + dx, y - m + dy) > 0;
                stray += !near;
            }
        EXPECT_GT(inked, 0) << c.text;
        // A count merely above zero would pass with a few specks. Asking for more than a quarter
        // of the solid glyph pixels shows that a real rim was drawn.
        EXPECT_GT(rim, inked / 4) << c.text;
        EXPECT_EQ(stray, 0) << c.text << ": outline further out than its width";

        // An outline with zero alpha counts as none, so no margin is added and both pictures can
        // be compared index by index.
        look.outline.a = 0;
        const engine::sdl::TextPicture bare = engine::sdl::rasterizeScreenText(look);
        EXPECT_EQ(bare.margin, 0);
        ASSERT_EQ(bare.texture.pixels.size(), plain.pixels.size());
        // Only alpha is compared, because the plain raster was made without being given the text's
        // colour.
        for (size_t i = 0; i < plain.pixels.size(); ++i)
            ASSERT_EQ(bare.texture.pixels[i] >> 24, plain.pixels[i] >> 24) << c.text;
    }
}
