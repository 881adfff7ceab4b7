#pragma once
// Text sizes from the game's one font, so a headless run measures what the window draws.

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "engine/runtime.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// FreeType is not safe from two threads at once, and content is drawn on several: every use of a
// font holds this lock.
std::recursive_mutex& fontLock();

class FontTextMeasurer : public TextMeasurer {
public:
    FontTextMeasurer();
    ~FontTextMeasurer() override;
    FontTextMeasurer(const FontTextMeasurer&) = delete;
    FontTextMeasurer& operator=(const FontTextMeasurer&) = delete;

    Vec2 measure(const std::string& text, int fontSize) const override;
    TTF_Font* font(int size) const;  // nullptr when the font file is missing
    // A font of its own that draws every glyph's outline `outline` pixels wide on either side of its edge,
    // so the plain one keeps its sizes and its glyph cache.
    TTF_Font* outlinedFont(int size, int outline) const;
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
    mutable std::map<int, TTF_Font*> fonts_;
    mutable std::map<std::pair<int, int>, TTF_Font*> outlined_;
};

}  // namespace engine::sdl
