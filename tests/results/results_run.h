#pragma once
// A whole game run in which a test plays the neighbours of the results side through the core's fields,
// as the menu, the pistol and the shot resolution would.

#include <sstream>
#include <string>
#include <vector>

#include "core/basicModule.h"
#include "results/rezultatStrelb.h"
#include "support/game_run.h"

namespace results_test {

inline testing_support::RunOptions inLanguage(const std::string& language) {
    testing_support::RunOptions o;
    o.language = language;
    return o;
}

// A run past its first frame, whose menu entry phase withdraws the score line and the points popup.
struct PastMenuEntry : testing_support::GameRun {
    explicit PastMenuEntry(const testing_support::RunOptions& o = {}) : GameRun(o) { frames(1); }
};

// A series that has just taken its last cartridge: the series phase with an empty magazine, the results
// request raised as the phase machine raises it.
inline void emptyMagazine(int score, float time) {
    basicModule::tekScore = score;
    basicModule::timeFire = time;
    basicModule::kolPatron = 0;
    basicModule::faza_Game = 3;
    basicModule::pauzaRezult = true;
}

inline engine::ScreenPicture& panelPicture(testing_support::GameRun& run) {
    return *run.object("rezultatStrelb").picture;
}
inline engine::ScreenText& panelText(testing_support::GameRun& run) { return *run.object("rezultatStrelb").text; }
inline bool panelShown(testing_support::GameRun& run) { return panelPicture(run).enabled; }

// Frames until the panel shows itself (more than the one-second delay), at most `limit` frames.
inline int framesUntilPanel(testing_support::GameRun& run, float dt = 0.25f, int limit = 20) {
    for (int n = 1; n <= limit; ++n) {
        run.frames(1, dt);
        if (panelShown(run)) return n;
    }
    return -1;
}

// The panel's text after a series of `score` in `time`.
inline std::string rated(testing_support::GameRun& run, int score, float time = 10.0f) {
    emptyMagazine(score, time);
    framesUntilPanel(run);
    return panelText(run).text;
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line, '\n');) out.push_back(line);
    if (!text.empty() && text.back() == '\n') out.emplace_back();
    return out;
}

inline std::string starPicture(int stars) { return "results_star_" + std::to_string(stars); }

}  // namespace results_test
