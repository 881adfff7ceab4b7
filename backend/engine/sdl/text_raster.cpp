#include "engine/sdl/text_raster.h"

#include <SDL_ttf.h>

#include <algorithm>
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
}  // namespace

const TextMeasurer& gameFontMeasurer() { return fonts(); }

Texture rasterizeText(const std::string& text, int fontSize, TextAlignment alignment) {
    std::lock_guard<std::recursive_mutex> hold(fontLock());
    Texture out;
    out.name = text;
    TTF_Font* font = fonts().ready() ? fonts().font(fontSize) : nullptr;
    if (!font || text.empty()) return out;
    Vec2 size = fonts().measure(text, fontSize);
    out.width = static_cast<int>(size.x);
    out.height = static_cast<int>(size.y);
    if (out.width <= 0 || out.height <= 0) {
        out.width = out.height = 0;
        return out;
    }
    out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0x00FFFFFFu);
    const int skip = TTF_FontLineSkip(font);
    const auto lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) continue;
        int x0 = 0;
        if (alignment == TextAlignment::Center) x0 = (out.width - rgba->w) / 2;
        if (alignment == TextAlignment::Right) x0 = out.width - rgba->w;
        const int top = static_cast<int>(i) * skip;  // rows counted from the top of the picture
        for (int y = 0; y < rgba->h; ++y) {
            int row = out.height - 1 - (top + y);
            if (row < 0 || row >= out.height) continue;
            const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                     static_cast<ptrdiff_t>(y) * rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) {
                int col = x0 + x;
                if (col < 0 || col >= out.width) continue;
                std::uint32_t alpha = src[x] >> 24;
                std::uint32_t& dst =
                    out.pixels[static_cast<size_t>(row) * static_cast<size_t>(out.width) + static_cast<size_t>(col)];
                dst = std::max(dst >> 24, alpha) << 24 | 0x00FFFFFFu;
            }
        }
        SDL_FreeSurface(rgba);
    }
    return out;
}

}  // namespace engine::sdl
