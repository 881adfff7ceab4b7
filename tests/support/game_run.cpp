/*
 * Turns a test's options into the game's start settings, hands the resulting runtime to the engine
 * wrapper, and counts recorded advertising calls.
 */
#include "support/game_run.h"

#include "app/game_setup.h"

namespace testing_support {

namespace {
app::GameStart startOf(const RunOptions& o) {
    app::GameStart s;
    s.config.screenWidth = o.width;
    s.config.screenHeight = o.height;
    s.config.language = o.language;
    s.config.decimalSeparator = o.decimalSeparator;
    s.config.storePath = o.storePath;
    s.config.seed = o.seed;
    s.buildScene = o.buildScene;
    return s;
}
}  // namespace

GameRun::GameRun(const RunOptions& o) : EngineRun(app::setUpGame(startOf(o))) {
    // Without a built scene the run is left unstarted.
    if (o.buildScene) rt().start();
}

int adCalls(engine::Runtime& rt, engine::AdOperation op, int kind, long since) {
    int n = 0;
    // Each comparison adds 0 or 1; the `since` frame itself counts.
    for (const engine::AdCall& c : rt.ads().calls()) n += c.frame >= since && c.operation == op && c.value == kind;
    return n;
}

}  // namespace testing_support
