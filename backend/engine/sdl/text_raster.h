#pragma once
// Draws text with the game's one font into a picture, so label pictures and screen texts look alike and
// take exactly the size that FontTextMeasurer reports. No SDL type leaks out.

#include <string>

#include "engine/components.h"
#include "engine/resources.h"
#include "engine/runtime.h"

namespace engine::sdl {

// White glyphs, coverage in alpha; every line aligned within the widest. Width and height equal
// FontTextMeasurer::measure(text, fontSize). An empty picture when the text is empty or the font missing.
Texture rasterizeText(const std::string& text, int fontSize, TextAlignment alignment = TextAlignment::Left);

// The measurer behind rasterizeText, shared so both always agree.
const TextMeasurer& gameFontMeasurer();

// The two above as the run's text rasteriser, which content draws its text pictures with.
class FontTextRasterizer : public TextRasterizer {
public:
    Vec2 measure(const std::string& text, int fontSize) const override {
        return gameFontMeasurer().measure(text, fontSize);
    }
    Texture rasterize(const std::string& text, int fontSize, TextAlignment alignment) const override {
        return rasterizeText(text, fontSize, alignment);
    }
};

}  // namespace engine::sdl
