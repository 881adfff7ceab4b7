#include "support/game_run.h"

#include "engine/sdl/text_raster.h"
#include "scene/game_scene.h"

namespace testing_support {

namespace {
engine::RuntimeConfig configOf(const RunOptions& o) {
    engine::RuntimeConfig c;
    c.screenWidth = o.width;
    c.screenHeight = o.height;
    c.language = o.language;
    c.decimalSeparator = o.decimalSeparator;
    c.storePath = o.storePath;
    c.seed = o.seed;
    c.classInits = scene::classInitialisers();
    return c;
}
}  // namespace

GameRun::GameRun(const RunOptions& o) : EngineRun(configOf(o)) {
    static const engine::sdl::FontTextRasterizer fonts;  // as the program's: the game's font
    rt().setTextRasterizer(&fonts);
    if (o.buildScene) {
        scene::buildGame(rt());
        rt().start();
    }
}

int adCalls(engine::Runtime& rt, engine::AdOperation op, int kind, long since) {
    int n = 0;
    for (const engine::AdCall& c : rt.ads().calls()) n += c.frame >= since && c.operation == op && c.value == kind;
    return n;
}

}  // namespace testing_support
