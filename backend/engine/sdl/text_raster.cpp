#include "engine/sdl/text_raster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/sdl/text_metrics.h"

namespace engine::sdl {

namespace {
FontTextMeasurer& fonts() {
    static FontTextMeasurer measurer;
    return measurer;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (!text.empty() && text.back() == '\n') lines.emplace_back();
    if (lines.empty()) lines.emplace_back();
    return lines;
}

// Glyph coverage, 0 to 255, row 0 at the bottom as in a Texture.
struct Coverage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;
    Coverage(int w, int h) : width(w), height(h), values(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {}
    std::uint8_t at(int col, int row) const {
        return values[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)];
    }
};

// Every line drawn with `font` and aligned within `areaWidth` from `left`, line i's top `top + i * skip`
// rows below the picture's top; where lines overlap the larger coverage counts.
void drawLines(Coverage& out, TTF_Font* font, const std::vector<std::string>& lines, int skip, TextAlignment alignment,
               int left, int top, int areaWidth) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) continue;
        int x0 = left;
        if (alignment == TextAlignment::Center) x0 += (areaWidth - rgba->w) / 2;
        if (alignment == TextAlignment::Right) x0 += areaWidth - rgba->w;
        const int lineTop = top + static_cast<int>(i) * skip;
        for (int y = 0; y < rgba->h; ++y) {
            const int row = out.height - 1 - (lineTop + y);
            if (row < 0 || row >= out.height) continue;
            const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                     static_cast<ptrdiff_t>(y) * rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) {
                const int col = x0 + x;
                if (col < 0 || col >= out.width) continue;
                std::uint8_t& dst =
                    out.values[static_cast<size_t>(row) * static_cast<size_t>(out.width) + static_cast<size_t>(col)];
                dst = std::max(dst, static_cast<std::uint8_t>(src[x] >> 24));
            }
        }
        SDL_FreeSurface(rgba);
    }
}

int outlineWidth(int fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize / 16.0))); }

// A colour channel, 0 to 255.
std::uint32_t channel(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::uint32_t pixel(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return a << 24 | b << 16 | g << 8 | r;
}
}  // namespace

const TextMeasurer& gameFontMeasurer() { return fonts(); }

Texture rasterizeText(const std::string& text, int fontSize, TextAlignment alignment) {
    ScreenText plain;
    plain.text = text;
    plain.fontSize = fontSize;
    plain.alignment = alignment;
    return rasterizeScreenText(plain).texture;
}

TextPicture rasterizeScreenText(const ScreenText& t) {
    std::lock_guard<std::recursive_mutex> hold(fontLock());
    TextPicture out;
    out.texture.name = t.text;
    TTF_Font* font = fonts().ready() ? fonts().font(t.fontSize) : nullptr;
    if (!font || t.text.empty()) return out;
    const Vec2 size = fonts().measure(t.text, t.fontSize);
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (width <= 0 || height <= 0) return out;
    const bool outlined = t.outline.a > 0;
    const int margin = outlined ? outlineWidth(t.fontSize) : 0;
    const int skip = TTF_FontLineSkip(font);
    const auto lines = splitLines(t.text);

    Coverage glyphs(width + 2 * margin, height + 2 * margin), rims(glyphs.width, glyphs.height);
    drawLines(glyphs, font, lines, skip, t.alignment, margin, margin, width);
    // An outlined line is drawn 2 * margin wider and higher, its glyphs `margin` further in.
    if (TTF_Font* outlineFont = outlined ? fonts().outlinedFont(t.fontSize, margin) : nullptr)
        drawLines(rims, outlineFont, lines, skip, t.alignment, 0, 0, glyphs.width);

    // The glyphs over their outline, in straight alpha; clear pixels take the outline's colour, so that a
    // filtered edge does not darken or lighten.
    out.margin = margin;
    out.texture.width = glyphs.width;
    out.texture.height = glyphs.height;
    out.texture.pixels.resize(glyphs.values.size());
    // In whole numbers: a large text has some hundred thousand pixels, and it is drawn in the frame that
    // first shows it.
    const Color& o = outlined ? t.outline : t.color;
    const std::uint32_t cr = channel(t.color.r), cg = channel(t.color.g), cb = channel(t.color.b);
    const std::uint32_t rr = channel(o.r), rg = channel(o.g), rb = channel(o.b);
    const std::uint32_t rimAlpha = outlined ? channel(o.a) : 0;
    for (size_t i = 0; i < glyphs.values.size(); ++i) {
        const std::uint32_t text = glyphs.values[i];
        const std::uint32_t rim = (rims.values[i] * rimAlpha * (255 - text) + 255 * 255 / 2) / (255 * 255);
        const std::uint32_t a = text + rim;
        auto mix = [&](std::uint32_t glyph, std::uint32_t edge) { return (glyph * text + edge * rim + a / 2) / a; };
        out.texture.pixels[i] = a == 0 ? pixel(rr, rg, rb, 0) : pixel(mix(cr, rr), mix(cg, rg), mix(cb, rb), a);
    }
    return out;
}

}  // namespace engine::sdl
