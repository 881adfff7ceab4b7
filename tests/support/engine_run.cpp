/*
 * Wraps an engine runtime so that a test can step it frame by frame, look up objects and play a
 * finger on the screen. Input is only queued on the runtime's input object by the pointer calls;
 * frames have to run for the engine to act on it.
 */
#include "support/engine_run.h"

#include <stdexcept>

namespace testing_support {

engine::RuntimeConfig testConfig() {
    engine::RuntimeConfig c;
    c.screenWidth = 800;
    c.screenHeight = 480;
    c.language = "English";
    return c;
}

EngineRun::EngineRun(const engine::RuntimeConfig& config) : EngineRun(std::make_unique<engine::Runtime>(config)) {}

// The other constructor delegates here, so recording is on however the runtime was made.
EngineRun::EngineRun(std::unique_ptr<engine::Runtime> rt) : rt_(std::move(rt)) {
    rt_->setRecording(true);  // tests look at the sounds, pages, vibrations and advertising calls
}

EngineRun::~EngineRun() = default;

void EngineRun::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) rt_->frame(dt);
}

engine::GameObject& EngineRun::object(const std::string& path) {
    engine::GameObject* o = rt_->scene().find(path);
    // Throwing lets callers use the reference without a null check.
    if (!o) throw std::runtime_error("no scene object " + path);
    return *o;
}

void EngineRun::pointerDown(float x, float y) {
    // On the 800x480 screen (0.5, 0.25) becomes (400, 120). Press, release and tap all use touch
    // 0, so a release ends the press made before it.
    input().touchDown(0, {x * static_cast<float>(rt_->screenWidth()), y * static_cast<float>(rt_->screenHeight())});
}

void EngineRun::pointerUp(float x, float y) {
    input().touchUp(0, {x * static_cast<float>(rt_->screenWidth()), y * static_cast<float>(rt_->screenHeight())});
}

void EngineRun::tap(const std::string& element) {
    auto r = rt_->screenRect(object(element));
    if (!r) throw std::runtime_error(element + " is not a screen element");
    engine::Vec2 c{r->x + r->width / 2, r->y + r->height / 2};
    input().touchDown(0, c);
    // Without a frame in between, press and release would reach the engine together.
    frames(1);
    input().touchUp(0, c);
    frames(1);
}

}  // namespace testing_support
