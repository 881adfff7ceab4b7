/*
 * Fills a ResultsLook by looking up six star textures and a click by name, adding a transparent
 * 429 x 83 picture or a silent clip under the same name where the lookup finds nothing.
 */
#include "assets/results_look.h"

#include <string>

namespace assets {

ResultsLook resultsLook(engine::Resources& r) {
    ResultsLook look;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "results_star_" + std::to_string(i);
        // The names are the link to whatever was registered earlier, so they must match exactly.
        look.stars[static_cast<size_t>(i)] = r.texture(name);
        if (!look.stars[static_cast<size_t>(i)]) {
            engine::Texture t;
            t.name = name;
            t.width = 429;
            t.height = 83;
            t.pixels.assign(static_cast<size_t>(t.width * t.height), 0u);
            look.stars[static_cast<size_t>(i)] = r.addTexture(std::move(t));
        }
    }
    look.click = r.clip("results_click");
    if (!look.click) {
        engine::SoundClip c;
        c.name = "results_click";
        c.samples.assign(2000, 0.0f);
        look.click = r.addClip(std::move(c));
    }
    return look;
}

}  // namespace assets
