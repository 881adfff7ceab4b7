#include "support/game_run.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/sdl/text_raster.h"
#include "scene/game_scene.h"

namespace testing_support {

GameRun::GameRun(const RunOptions& o) {
    engine::RuntimeConfig c;
    c.screenWidth = o.width;
    c.screenHeight = o.height;
    c.language = o.language;
    c.decimalSeparator = o.decimalSeparator;
    c.storePath = o.storePath;
    c.seed = o.seed;
    c.classInits = scene::classInitialisers();
    rt_ = std::make_unique<engine::Runtime>(c);
    static const engine::sdl::FontTextRasterizer fonts;  // as the program's: the game's font
    rt_->setTextRasterizer(&fonts);
    rt_->setRecording(true);  // tests look at the sounds, pages, vibrations and advertising calls
    if (o.buildScene) {
        scene::buildGame(*rt_);
        rt_->start();
    }
}

GameRun::~GameRun() = default;

void GameRun::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) rt_->frame(dt);
}

engine::GameObject& GameRun::object(const std::string& path) {
    engine::GameObject* o = rt_->scene().find(path);
    if (!o) throw std::runtime_error("no scene object " + path);
    return *o;
}

void GameRun::pointerDown(float x, float y) {
    input().touchDown(0, {x * static_cast<float>(rt_->screenWidth()), y * static_cast<float>(rt_->screenHeight())});
}

void GameRun::pointerUp(float x, float y) {
    input().touchUp(0, {x * static_cast<float>(rt_->screenWidth()), y * static_cast<float>(rt_->screenHeight())});
}

void GameRun::tap(const std::string& element) {
    auto r = rt_->screenRect(object(element));
    if (!r) throw std::runtime_error(element + " is not a screen element");
    engine::Vec2 c{r->x + r->width / 2, r->y + r->height / 2};
    input().touchDown(0, c);
    frames(1);
    input().touchUp(0, c);
    frames(1);
}

int adCalls(engine::Runtime& rt, engine::AdOperation op, int kind, long since) {
    int n = 0;
    for (const engine::AdCall& c : rt.ads().calls()) n += c.frame >= since && c.operation == op && c.value == kind;
    return n;
}

}  // namespace testing_support
