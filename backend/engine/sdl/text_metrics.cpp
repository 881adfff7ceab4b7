/*
 * Measures text with SDL_ttf and opens fonts on demand, keeping each until the destructor closes
 * it. Font work here runs under one process-wide lock, recursive because the constructor and
 * measure call font while already holding it. When SDL_ttf or the font file fails at construction,
 * measure falls back to the base class.
 */
#include "engine/sdl/text_metrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace engine::sdl {

std::recursive_mutex& fontLock() {
    static std::recursive_mutex lock;
    return lock;
}

FontTextMeasurer::FontTextMeasurer() {
    std::lock_guard<std::recursive_mutex> hold(fontLock());
    ready_ = TTF_WasInit() || TTF_Init() == 0;
    if (ready_ && !font(16)) {
        std::fprintf(stderr, "pistol-range: font %s not found; text sizes are estimated\n", PR_FONT_FILE);
        ready_ = false;
    }
}

FontTextMeasurer::~FontTextMeasurer() {
    std::lock_guard<std::recursive_mutex> hold(fontLock());
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    for (auto& [look, f] : outlined_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* FontTextMeasurer::font(int size) const {
    std::lock_guard<std::recursive_mutex> hold(fontLock());
    size = std::max(1, size);
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(PR_FONT_FILE, size);
    // A failed open is stored as nullptr too, so later calls for that size don't try the file
    // again.
    fonts_[size] = f;
    return f;
}

TTF_Font* FontTextMeasurer::outlinedFont(int size, int outline) const {
    std::lock_guard<std::recursive_mutex> hold(fontLock());
    // Clamped before the lookup, so sizes 0 and 1 share one entry.
    const std::pair<int, int> look{std::max(1, size), std::max(0, outline)};
    auto it = outlined_.find(look);
    if (it != outlined_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(PR_FONT_FILE, look.first);
    if (f) TTF_SetFontOutline(f, look.second);
    outlined_[look] = f;
    return f;
}

Vec2 FontTextMeasurer::measure(const std::string& text, int fontSize) const {
    std::lock_guard<std::recursive_mutex> hold(fontLock());
    TTF_Font* f = ready_ ? font(fontSize) : nullptr;
    if (!f) return TextMeasurer::measure(text, fontSize);
    int widest = 0, lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        ++lines;
    }
    // getline yields no empty line after a final newline, so "a\n" is counted here as two lines;
    // empty text still gets one line's height below.
    if (!text.empty() && text.back() == '\n') ++lines;
    lines = std::max(lines, 1);
    return {static_cast<float>(widest), static_cast<float>(TTF_FontLineSkip(f) * lines)};
}

}  // namespace engine::sdl
