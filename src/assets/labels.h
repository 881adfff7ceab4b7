#pragma once
// Button and label pictures drawn from their text with the run's text rasteriser, once per run.

#include <string>

#include "engine/components.h"
#include "engine/resources.h"

namespace assets {

struct LabelStyle {
    int fontSize = 0;  // pixels; 0 takes 55 % of the picture's height. Shrinks until the text fits.
    engine::Color text{1, 1, 1, 1};
    engine::Color background{0.10f, 0.11f, 0.13f, 0.82f};  // alpha 0: no plate, text only
    engine::Color border{0.95f, 0.80f, 0.35f, 0.9f};       // alpha 0 or borderWidth 0: no frame
    float borderWidth = 2;
    float cornerRadius = 10;
    float padding = 8;  // between the frame and the text
    engine::TextAlignment alignment = engine::TextAlignment::Center;
};

// The picture named `name`, `width` x `height` pixels, with `text` (lines split by "\n") on its plate.
// Made on the first call; later calls with the same name return the same picture.
engine::Texture* labelPicture(engine::Resources& resources, const std::string& name, const std::string& text, int width,
                              int height, const LabelStyle& style = {});

// Both language versions of one label, named name + "Rus" and name + "Eng".
struct BilingualPicture {
    engine::Texture* rus = nullptr;
    engine::Texture* eng = nullptr;
};
BilingualPicture bilingualLabel(engine::Resources& resources, const std::string& name, const std::string& rusText,
                                const std::string& engText, int width, int height, const LabelStyle& style = {});

// Draws the label into a picture without storing it.
engine::Texture drawLabel(const std::string& name, const std::string& text, int width, int height,
                          const LabelStyle& style = {});

}  // namespace assets
