#include "scene/game_scene.h"

#include "scene/parts.h"

namespace scene {

void buildGame(engine::Runtime& rt) {
    // Scene order is creation order: the core first, so its creation step runs before any other.
    buildCore(rt);
    buildRoom(rt);
    buildMenu(rt);
    buildAiming(rt);
    buildRange(rt);
    buildResults(rt);
    buildAds(rt);
}

}  // namespace scene
