#pragma once
// The results side's content: the six star pictures of the results panel and its click.

#include <array>

#include "engine/resources.h"

namespace assets {

struct ResultsLook {
    std::array<engine::Texture*, 6> stars{};  // 0 to 5 gold stars of five
    engine::SoundClip* click = nullptr;
};

// Made once per run; later calls return the same pieces.
ResultsLook resultsLook(engine::Resources& resources);

}  // namespace assets
