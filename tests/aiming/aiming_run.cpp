#include "aiming_run.h"

#include <gtest/gtest.h>

namespace aiming_test {

namespace {
template <int... I>
void dockAll(std::integer_sequence<int, I...>) {
    ((uprGilza<I + 1>::sost_Object_New = 0), ...);
}
}  // namespace

void pressStart(int cartridges) {
    basicModule::timeFire = 0;
    basicModule::rezVistrel = 0;
    basicModule::tekScore = 0;
    basicModule::faza_Game = 2;
    basicModule::podPistol = true;
    basicModule::kolPatron = cartridges;
    dockAll(std::make_integer_sequence<int, 15>{});
}

void raisePistol(testing_support::GameRun& run, int cartridges) {
    // These tests take the shot requests themselves (takeShotRequest), so the range's shot resolution on the
    // shot object is put aside.
    run.object("raschetPuli").setActive(false);
    pressStart(cartridges);
    for (int i = 0; i < 600 && !uprPistol::podPistolTek; ++i) run.frames(1, kFrame);
    run.frames(1, kFrame);  // the aiming controls apply their request
    ASSERT_TRUE(uprPistol::podPistolTek);
}

int soundsOf(testing_support::GameRun& run, const std::string& clip, size_t from) {
    int n = 0;
    for (size_t i = from; i < run.rt().sounds.size(); ++i)
        if (run.rt().sounds[i].clip == clip) ++n;
    return n;
}

engine::Vec2 pixels(testing_support::GameRun& run, float x, float y) {
    return {x * static_cast<float>(run.rt().screenWidth()), y * static_cast<float>(run.rt().screenHeight())};
}

}  // namespace aiming_test
