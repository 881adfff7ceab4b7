#pragma once
// The look every screen text of the game shares.

#include "engine/components.h"

namespace scene {

// Centred lines in `color`, hidden until their show request first turns true, with a dark outline so that
// each glyph reads over the lamps and the walls alike.
inline engine::ScreenText hiddenScreenText(engine::Color color, engine::TextAnchor anchor) {
    engine::ScreenText t;
    t.enabled = false;
    t.color = color;
    t.anchor = anchor;
    t.alignment = engine::TextAlignment::Center;
    t.outline = {0.02f, 0.02f, 0.03f, 0.9f};
    return t;
}

}  // namespace scene
