/*
 * Turns a text and a style into a label picture: the plate first, then the frame, then the
 * lettering at the largest size that fits. Pictures for the run go through the content cache,
 * which finds them by name alone, so a changed text, size or style needs a new name.
 */
#include "assets/labels.h"

#include <algorithm>

#include "assets/cache.h"
#include "assets/textures.h"
#include "engine/runtime.h"

namespace assets {

engine::Texture drawLabel(const std::string& name, const std::string& text, int width, int height,
                          const LabelStyle& s) {
    Texture t = canvas(name, width, height);
    float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    if (s.background.a > 0) fillRoundedRect(t, 0, 0, w, h, s.cornerRadius, s.background);
    if (s.border.a > 0 && s.borderWidth > 0) strokeRoundedRect(t, 0, 0, w, h, s.cornerRadius, s.borderWidth, s.border);
    if (text.empty()) return t;

    // The padding counts in full at the left and right but only half above and below: with padding
    // 8, a 200 x 60 picture leaves 184 x 52 for the text.
    const float room = std::max(1.0f, w - 2 * s.padding), roomH = std::max(1.0f, h - 2 * s.padding * 0.5f);
    int size = s.fontSize > 0 ? s.fontSize : std::max(6, static_cast<int>(h * 0.55f));
    const engine::TextRasterizer& fonts = engine::textRasterizer();
    while (size > 6) {
        engine::Vec2 m = fonts.measure(text, size);
        if (m.x <= room && m.y <= roomH) break;
        --size;
    }
    Texture glyphs = fonts.rasterize(text, size, s.alignment);
    if (glyphs.width == 0) return t;
    int x = (t.width - glyphs.width) / 2;
    if (s.alignment == engine::TextAlignment::Left) x = static_cast<int>(s.padding);
    if (s.alignment == engine::TextAlignment::Right) x = t.width - glyphs.width - static_cast<int>(s.padding);
    blit(t, glyphs, x, (t.height - glyphs.height) / 2, s.text);
    return t;
}

engine::Texture* labelPicture(engine::Resources& r, const std::string& name, const std::string& text, int width,
                              int height, const LabelStyle& style) {
    // Captures copies, because with a batch open the drawing runs on a worker after this call has
    // returned.
    return cachedTexture(r, name, [=] { return drawLabel(name, text, width, height, style); });
}

BilingualPicture bilingualLabel(engine::Resources& r, const std::string& name, const std::string& rusText,
                                const std::string& engText, int width, int height, const LabelStyle& style) {
    return {labelPicture(r, name + "Rus", rusText, width, height, style),
            labelPicture(r, name + "Eng", engText, width, height, style)};
}

}  // namespace assets
