// The cartridges-left display: icon N shows during a series while at least N cartridges are left.
#include <gtest/gtest.h>

#include "aiming_run.h"

using aiming_test::kFrame;
using aiming_test::raisePistol;
using testing_support::GameRun;

namespace {

// Gathers the numbers of the enabled icons in rising order, so comparing the result with upTo
// checks which icons show as well as how many: a gap at icon 2 fails even when the total is right.
std::vector<int> shown(GameRun& run) {
    std::vector<int> icons;
    for (int n = 1; n <= 15; ++n)
        if (run.object("uprIndPatron" + std::to_string(n)).picture->enabled) icons.push_back(n);
    return icons;
}

std::vector<int> upTo(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

}  // namespace

TEST(CartridgeIcons, HiddenInTheMenuAndOneForEveryCartridgeOfTheMagazine) {
    for (int magazine : {15, 8, 7, 9}) {
        GameRun run;
        run.frames(3);
        EXPECT_TRUE(shown(run).empty());
        aiming_test::pressStart(magazine);
        run.frames(1);
        EXPECT_EQ(shown(run), upTo(magazine)) << "from the start button's frame on";
    }
}

TEST(CartridgeIcons, TheSpentCartridgesIconGoesOutBeforeTheFlameShows) {
    GameRun run;
    raisePistol(run, 3);
    EXPECT_EQ(shown(run), upTo(3));
    uprPistol::fazaVistrel = 1;
    run.frames(1, kFrame);
    aiming_test::takeShotRequest();
    if (shown(run).size() == 3) run.frames(1, kFrame);  // the icon may serve the new count a frame later
    EXPECT_EQ(shown(run), upTo(2));
    // The flame follows the 0.05 s wait of the firing cycle, so it must still be dark even if the
    // extra frame above was run.
    EXPECT_FALSE(run.object("uprCamera/uprPistol/fire").activeSelf());
    run.frames(30, kFrame);

    // Thirty frames let each cycle finish before the next trigger, which would otherwise restart
    // it. The count goes from 2 to 1 to 0.
    for (int i = 0; i < 2; ++i) {
        uprPistol::fazaVistrel = 1;
        run.frames(30, kFrame);
        aiming_test::takeShotRequest();
    }
    EXPECT_TRUE(shown(run).empty()) << "none while the results are pending";
}

TEST(CartridgeIcons, LeavingTheSeriesHidesTheRest) {
    GameRun run;
    raisePistol(run, 8);
    basicModule::faza_Game = 0;  // the end-of-series yes answer
    basicModule::podPistol = false;
    run.frames(1);
    EXPECT_TRUE(shown(run).empty());
    // The count is still 8, so the icons went out because the series was left and not for want of
    // cartridges.
    EXPECT_EQ(basicModule::kolPatron, 8);
}

TEST(CartridgeIcons, SizedOnceForTheScreenAndInARowAlongTheTopEdge) {
    testing_support::RunOptions o;
    o.width = 1600;
    o.height = 720;
    GameRun run(o);
    const engine::Rect& r = run.object("uprIndPatron1").picture->rect;
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.width, 48);
    EXPECT_FLOAT_EQ(r.height, 117);
    // Starts below zero so that icon 1 may sit at x 0. The strict comparison then demands a
    // left-to-right order with no two icons at the same x.
    float lastX = -1;
    for (int n = 1; n <= 15; ++n) {
        engine::GameObject& icon = run.object("uprIndPatron" + std::to_string(n));
        auto rect = run.rt().screenRect(icon);
        EXPECT_GT(icon.localPosition.x, lastX);
        EXPECT_LE(rect->y + rect->height, 720.0f);
        // The limit is 640 px here, and it is checked on the right edge of each icon, not on its
        // origin.
        EXPECT_LE(rect->x + rect->width, 1600.0f * 0.4f) << "clear of the score line in the middle";
        lastX = icon.localPosition.x;
    }
}
