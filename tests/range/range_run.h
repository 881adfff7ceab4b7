#pragma once
// Fixtures of the range's tests: a shot object to aim and fire, in a bare scene or in the whole game.

#include <cmath>
#include <string>

#include "engine/runtime.h"
#include "range/raschetPuli.h"
#include "scene/range.h"
#include "support/game_run.h"

namespace range_test {

using engine::GameObject;
using engine::Vec3;

// The rotation whose forward axis is `dir`: pitch up, then turn right.
inline engine::Quat facing(Vec3 dir) {
    dir = glm::normalize(dir);
    const float up = glm::degrees(std::asin(dir.y));
    const float right = glm::degrees(std::atan2(dir.x, dir.z));
    return engine::euler(-up, right, 0.0f);
}

// Puts the shot object at `from`, facing `dir`, raises the shot request and runs one frame.
inline void fireFrom(testing_support::GameRun& run, GameObject& shot, Vec3 from, Vec3 dir, float dt = 0.0f) {
    shot.setPosition(from);
    shot.setRotation(facing(dir));
    raschetPuli::Kontrol = true;
    run.frames(1, dt);
}

inline testing_support::RunOptions bareScene() {
    testing_support::RunOptions o;
    o.buildScene = false;
    return o;
}

// Only a shot object and the targets a test makes: every request the shot writes stays where it was
// written, for the test to read.
struct ShotBench {
    testing_support::GameRun run{bareScene()};
    GameObject& shot = run.scene().create("raschetPuli");
    raschetPuli& rules = run.scene().addBehaviour<raschetPuli>(shot);

    ShotBench() {
        shot.addSound();
        engine::SoundClip clip;
        clip.name = "rikoshet";
        rules.rikoshetSound = run.rt().resources().addClip(clip);
    }

    // An upright slab whose face toward the shooter is centred at `face`.
    GameObject& slab(const std::string& name, Vec3 face, Vec3 size = {1, 1, 0.02f}) {
        GameObject& o = run.scene().create(name);
        o.localPosition = face;
        engine::Collider c;
        c.center = {0, 0, size.z * 0.5f};
        c.size = size;
        o.addCollider(c);
        return o;
    }

    // Straight down the range from 5 in front of `at`, so the hit point is `at` itself.
    void fireAt(Vec3 at) { fireFrom(run, shot, {at.x, at.y, at.z - 5.0f}, {0, 0, 1}); }

    size_t ricochets() {
        size_t n = 0;
        for (const auto& s : run.rt().sounds) n += s.clip == "rikoshet" && s.source == "raschetPuli";
        return n;
    }
};

// The whole game with a shot object in it: the aiming side's, taken off the pistol so a test can aim it,
// or one of the test's own while the scene has none.
struct GameBench {
    testing_support::GameRun run;
    GameObject& shot;

    explicit GameBench(const testing_support::RunOptions& o = {}) : run(o), shot(shotObject(run)) {}

    static GameObject& shotObject(testing_support::GameRun& run) {
        GameObject* o = run.scene().find("raschetPuli");
        if (o && o->behaviour<raschetPuli>()) {
            o->setParent(nullptr);
            return *o;
        }
        GameObject& made = run.scene().create("raschetPuli");
        scene::attachShotResolution(run.rt(), made);
        return made;
    }

    // From the shooter's eye at distance 15 toward `at`.
    void fireAt(Vec3 at, float dt = 0.0f) {
        const Vec3 eye{0, 1.6f, -1};
        fireFrom(run, shot, eye, at - eye, dt);
    }
};

}  // namespace range_test
