#pragma once
// A fresh game run with the menu up and the splash out of the way, so presses reach the menu.

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "aiming/uprPistol.h"
#include "core/basicModule.h"
#include "engine/store.h"
#include "support/game_run.h"
#include "support/program.h"

namespace menu_test {

// The store file of a run, holding `entries` before the game loads it.
inline std::string storeWith(const std::string& folder, const std::map<std::string, int>& entries) {
    std::filesystem::path dir = testing_support::freshDir(folder);
    std::string path = (dir / "store.sqlite").string();
    engine::KeyValueStore store(path);
    for (const auto& [key, value] : entries) store.setInt(key, value);
    store.commit();
    return path;
}

class MenuRun : public testing_support::GameRun {
public:
    explicit MenuRun(const testing_support::RunOptions& o = {}, bool skipSplash = true) : GameRun(o) {
        if (skipSplash) object("zastavka").picture->enabled = false;
        frames(1);
    }

    template <typename B>
    B& behaviour(const std::string& name) {
        B* b = object(name).behaviour<B>();
        if (!b) throw std::runtime_error(name + " has no such behaviour");
        return *b;
    }

    // Plays heard from one object since the run began.
    int soundsFrom(const std::string& name) {
        const std::string path = object(name).path();
        return static_cast<int>(std::count_if(rt().sounds.begin(), rt().sounds.end(),
                                              [&](const engine::SoundPlayed& s) { return s.source == path; }));
    }

    std::string pictureOf(const std::string& name) {
        const engine::Texture* t = object(name).picture->texture;
        return t ? t->name : "";
    }
    bool shown(const std::string& name) {
        engine::GameObject& o = object(name);
        return o.picture ? o.picture->enabled : o.text->enabled;
    }

    // Until the held pistol has reached its request; a scene without a held pistol is settled by hand.
    void settlePistol() {
        for (int i = 0; i < 600 && uprPistol::podPistolTek != basicModule::podPistol; ++i) frames(1);
        uprPistol::podPistolTek = basicModule::podPistol;
        frames(1);
    }
};

}  // namespace menu_test
