/*
 * Joins the choices of a start with the game's class initialisers and font into one runtime, and
 * builds the scene only when asked.
 */
#include "app/game_setup.h"

#include "app/privacy_address.h"
#include "engine/sdl/text_raster.h"
#include "scene/game_scene.h"

namespace app {

std::unique_ptr<engine::Runtime> setUpGame(const GameStart& start, std::unique_ptr<engine::PlatformBackend> platform) {
    // Static, so the pointers given to the runtime stay good after this function returns.
    static const engine::sdl::FontTextRasterizer font;
    const scene::Game& game = scene::game();
    engine::RuntimeConfig config = start.config;
    config.classInits = game.classInits;
    auto rt = std::make_unique<engine::Runtime>(std::move(config), std::move(platform));
    rt->setTextMeasurer(&font);
    rt->setTextRasterizer(&font);
    if (start.buildScene) game.build(*rt, {privacyPolicyAddress(start.programFolder)});
    return rt;
}

}  // namespace app
