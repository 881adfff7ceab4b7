// A whole magazine shot as a player shoots it: every trigger a full cycle, the icons going out one by one,
// the casings on the floor, and the pistol lowered at the end.
#include <gtest/gtest.h>

#include <vector>

#include "aiming_run.h"

using aiming_test::kFrame;
using aiming_test::raisePistol;
using aiming_test::takeShotRequest;
using testing_support::GameRun;

namespace {

template <int... I>
std::vector<int> casingStates(std::integer_sequence<int, I...>) {
    return {uprGilza<I + 1>::sost_Object_New...};
}
std::vector<int> casingStates() { return casingStates(std::make_integer_sequence<int, 15>{}); }

int iconsShown(GameRun& run) {
    int n = 0;
    for (int i = 1; i <= 15; ++i) n += run.object("uprIndPatron" + std::to_string(i)).picture->enabled ? 1 : 0;
    return n;
}

// Frames in which the shot resolution would have landed, with what each frame showed.
struct Watch {
    int shotRequests = 0, flames = 0;
    void frames(GameRun& run, int n) {
        bool flameBefore = run.object("uprCamera/uprPistol/fire").activeSelf();
        for (int i = 0; i < n; ++i) {
            run.frames(1, kFrame);
            shotRequests += takeShotRequest() ? 1 : 0;
            const bool flame = run.object("uprCamera/uprPistol/fire").activeSelf();
            flames += flame && !flameBefore ? 1 : 0;
            flameBefore = flame;
        }
    }
};

}  // namespace

TEST(Series, AColtMagazineWithTheFireButton) {
    GameRun run;
    basicModule::selectPistol = 2;
    basicModule::fireMetod = 1;
    run.frames(5);
    raisePistol(run, 7);
    EXPECT_EQ(iconsShown(run), 7);

    Watch w;
    for (int shot = 1; shot <= 7; ++shot) {
        run.input().touchDown(1, {120, 144});  // the fire button, stick on the right
        w.frames(run, 1);
        run.input().touchUp(1, {120, 144});
        w.frames(run, 35);
        EXPECT_EQ(basicModule::kolPatron, 7 - shot);
        EXPECT_EQ(iconsShown(run), 7 - shot);
        EXPECT_EQ(uprPistol::fazaVistrel, 0);
        EXPECT_EQ(uprPistol::fazaOtdacha, 0) << "recoil done before the next shot";
    }
    EXPECT_EQ(aiming_test::soundsOf(run, "shotColt"), 7);
    EXPECT_EQ(w.shotRequests, 7);
    EXPECT_EQ(w.flames, 7);
    ASSERT_EQ(run.rt().vibrations.size(), 7u);
    for (const auto& v : run.rt().vibrations) EXPECT_EQ(v.ms, 120);
    EXPECT_TRUE(basicModule::pauzaRezult) << "the empty magazine asks for the results";

    // Another touch on the button does nothing with the magazine empty.
    run.input().touchDown(1, {120, 144});
    w.frames(run, 1);
    run.input().touchUp(1, {120, 144});
    w.frames(run, 10);
    EXPECT_EQ(aiming_test::soundsOf(run, "shotColt"), 7);

    // The casings of the seven shots land and lie; the other eight never left the barrel.
    w.frames(run, 600);
    EXPECT_EQ(casingStates(), (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
    int landings = 0;
    for (const auto& s : run.rt().sounds) landings += s.clip.rfind("casing", 0) == 0 ? 1 : 0;
    EXPECT_EQ(landings, 7);

    // The results press: the pistol lowers and the controls go.
    basicModule::faza_Game = 0;
    basicModule::podPistol = false;
    basicModule::pauzaRezult = false;
    w.frames(run, 60);
    EXPECT_FALSE(uprPistol::podPistolTek);
    EXPECT_FALSE(run.object("joyStrelki").picture->enabled);
    EXPECT_FALSE(run.object("knFire").picture->enabled);
    EXPECT_EQ(iconsShown(run), 0);
    EXPECT_EQ(casingStates()[0], 3) << "the casings stay on the floor behind the menu";
}

TEST(Series, ADesertMagazineInTiltModeFiringOnRelease) {
    GameRun run;
    basicModule::selectPistol = 4;
    basicModule::simulatorOn = true;
    basicModule::vibroOn = false;
    raisePistol(run, 9);
    Watch w;
    for (int shot = 1; shot <= 9; ++shot) {
        // Drag the knob up and right, let go on the stick: the camera turns, then the shot.
        run.input().touchDown(0, {640, 144});
        w.frames(run, 1);
        run.input().touchMove(0, {700, 250});
        w.frames(run, 10);
        run.input().touchUp(0, {700, 250});
        w.frames(run, 30);
        EXPECT_EQ(basicModule::kolPatron, 9 - shot);
    }
    EXPECT_EQ(aiming_test::soundsOf(run, "shotDesert"), 9);
    EXPECT_EQ(w.shotRequests, 9);
    EXPECT_TRUE(run.rt().vibrations.empty());
    EXPECT_GT(upravlenie::tekUgolX, 0.0f);
    EXPECT_GT(upravlenie::tekUgolY, 0.0f);
    const engine::Vec3 f = run.object("uprCamera").forward();
    EXPECT_GT(f.y, 0.0f) << "looking up";
    EXPECT_GT(f.x, 0.0f) << "and right";
}
