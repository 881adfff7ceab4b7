#include "assets/menu_sounds.h"

#include "assets/cache.h"
#include "assets/sounds.h"

namespace assets {

engine::SoundClip* menuClickSound(engine::Resources& r) {
    return cachedClip(r, "menuClick", [] { return clickSound("menuClick"); });
}

engine::SoundClip* menuCockingSound(engine::Resources& r) {
    return cachedClip(r, "menuVzvod", [] {
        SoundBuilder b(0.42f, 11);
        // The slide drawn back: a scrape, then the stop.
        b.noise(0.0f, 0.12f, 0.35f, 0.05f, 4500, 900)
            .modes(0.11f, 0.08f, {{1650, 0.6f, 0.012f}, {3300, 0.3f, 0.008f}})
            // Let go: it slams home and the hammer catches.
            .noise(0.24f, 0.01f, 0.9f, 0.003f, 6000, 400)
            .modes(0.24f, 0.15f, {{980, 0.8f, 0.02f}, {2450, 0.45f, 0.012f}, {5200, 0.2f, 0.006f}})
            .modes(0.31f, 0.05f, {{2900, 0.35f, 0.006f}});
        return b.fadeOut(0.05f).normalize(0.85f).build("menuVzvod");
    });
}

}  // namespace assets
