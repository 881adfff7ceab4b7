#include "scene/game_scene.h"

#include "assets/menu.h"
#include "core/language.h"
#include "scene/parts.h"

namespace scene {

namespace {

void buildGame(engine::Runtime& rt, const SceneSettings& settings) {
    // Pictures and sounds are drawn side by side while the objects are put together.
    rt.resources().openBatch();
    // Scene order is creation order: the core first, so its creation step runs before any other.
    buildCore(rt);
    buildRoom(rt);
    buildMenu(rt, settings);
    buildAiming(rt);
    buildRange(rt);
    buildResults(rt);
    buildAds(rt);
    rt.resources().finishBatch();
}

std::string windowTitle(const std::string& languageName) {
    return core::isRussianLanguage(languageName) ? "Тир" : "Pistol Range";
}

engine::Texture windowIcon() { return assets::windowIconPicture(64); }

}  // namespace

const Game& game() {
    static const Game table{classInitialisers(), &buildGame, &windowTitle, &windowIcon};
    return table;
}

}  // namespace scene
