#pragma once
// A fresh run of the game for one test: class initialisers, the scene, creation and start-up steps.

#include <memory>
#include <string>

#include "engine/ads.h"
#include "support/engine_run.h"

namespace testing_support {

struct RunOptions {
    int width = 800;
    int height = 480;
    std::string language = "English";
    std::string decimalSeparator;  // empty: the platform's, a point in tests
    std::string storePath;         // empty: in memory
    bool buildScene = true;
    std::uint32_t seed = 1;
};

class GameRun : public EngineRun {
public:
    explicit GameRun(const RunOptions& options = {});
};

// How many times the advertising service was asked for `op` on `kind` from frame `since` on; ad requests
// are served within the frame that raises them, so tests look at the calls rather than the flags.
int adCalls(engine::Runtime& rt, engine::AdOperation op, int kind, long since = 0);

}  // namespace testing_support
