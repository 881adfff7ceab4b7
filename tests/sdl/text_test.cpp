// The window draws texts from the same font, at the same sizes, as the headless run measures them.
#include <gtest/gtest.h>

#include "engine/sdl/text_metrics.h"
#include "engine/sdl/text_raster.h"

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
        engine::Vec2 shared = engine::sdl::gameFontMeasurer().measure(c.text, c.size);
        EXPECT_EQ(m, shared) << c.text;
        for (auto align : {engine::TextAlignment::Left, engine::TextAlignment::Center, engine::TextAlignment::Right}) {
            engine::Texture t = engine::sdl::rasterizeText(c.text, c.size, align);
            EXPECT_EQ(t.width, static_cast<int>(m.x)) << c.text;
            EXPECT_EQ(t.height, static_cast<int>(m.y)) << c.text;
        }
    }
    EXPECT_EQ(engine::sdl::rasterizeText("", 20).width, 0);
}

TEST(Text, LinesAlignWithinTheWidestLine) {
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
    int centre = firstInkColumn(engine::sdl::rasterizeText(text, 20, engine::TextAlignment::Center));
    int right = firstInkColumn(engine::sdl::rasterizeText(text, 20, engine::TextAlignment::Right));
    EXPECT_LT(left, centre);
    EXPECT_LT(centre, right);
}
