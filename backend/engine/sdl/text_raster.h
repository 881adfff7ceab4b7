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

// A screen text as one picture: its glyphs in its colour's red, green and blue over its outline (the
// outline's alpha counted), composited once in straight alpha, so that drawn at any alpha text and outline
// fade as one; the colour's own alpha is left to the drawing. The outline runs `margin` pixels round every
// glyph (a sixteenth of the font size, at least one); the picture is the measured size plus that margin on
// every side, the glyphs where rasterizeText puts them, moved in by it. Without an outline (its alpha 0)
// there is no margin.
struct TextPicture {
    Texture texture;
    int margin = 0;
};
TextPicture rasterizeScreenText(const ScreenText& t);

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
