#pragma once
// A fresh run of the game for one test: class initialisers, the scene, creation and start-up steps.

#include <memory>
#include <string>

#include "engine/ads.h"
#include "engine/runtime.h"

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

class GameRun {
public:
    explicit GameRun(const RunOptions& options = {});
    ~GameRun();

    engine::Runtime& rt() { return *rt_; }
    engine::Scene& scene() { return rt_->scene(); }
    engine::Input& input() { return rt_->input(); }
    engine::KeyValueStore& store() { return rt_->store(); }

    void frames(int n = 1, float dt = 1.0f / 60.0f);
    engine::GameObject& object(const std::string& path);  // fails the test when missing

    // The pointer, in fractions of the screen.
    void pointerDown(float x, float y);
    void pointerUp(float x, float y);
    // Press at the centre of a screen element in one frame and release it in the next.
    void tap(const std::string& element);

private:
    std::unique_ptr<engine::Runtime> rt_;
};

// How many times the advertising service was asked for `op` on `kind` from frame `since` on; ad requests
// are served within the frame that raises them, so tests look at the calls rather than the flags.
int adCalls(engine::Runtime& rt, engine::AdOperation op, int kind, long since = 0);

}  // namespace testing_support
