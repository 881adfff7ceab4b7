#pragma once
// A fresh run of the engine alone for one test: nothing of the game, its scene or the desktop backend.
// The engine's own tests stand on it, and a game run adds the game to it.

#include <memory>
#include <string>

#include "engine/runtime.h"

namespace testing_support {

// The tests' screen, 800 x 480, and the English language.
engine::RuntimeConfig testConfig();

class EngineRun {
public:
    explicit EngineRun(const engine::RuntimeConfig& config = testConfig());
    explicit EngineRun(std::unique_ptr<engine::Runtime> rt);  // a run made elsewhere, such as the game's
    ~EngineRun();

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

}  // namespace testing_support
