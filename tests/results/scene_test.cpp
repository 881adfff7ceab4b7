// The results side's screen elements as the scene makes them.
#include <gtest/gtest.h>

#include <set>

#include "results_run.h"

using namespace results_test;
using testing_support::GameRun;

// Checks the scene before any play: the texts and pictures of the results side start disabled, and
// the texts stay so through the first frames. The panel must carry its sound, its star pictures
// and a place inside the 800 by 480 screen.
TEST(ResultsScene, EveryElementStartsHidden) {
    GameRun run;
    for (const char* name : {"score", "rezultat", "rezKovboy", "rezultatStrelb"}) {
        engine::GameObject& o = run.object(name);
        ASSERT_TRUE(o.text) << name;
        EXPECT_FALSE(o.text->enabled) << name;
        // Not every element needs a picture, but each must have a text.
        if (o.picture) {
            EXPECT_FALSE(o.picture->enabled) << name;
        }
    }
    run.frames(3);
    for (const char* name : {"score", "rezultat", "rezKovboy", "rezultatStrelb"})
        EXPECT_FALSE(run.object(name).text->enabled) << name;
}

TEST(ResultsScene, ThePanelHasSixStarPicturesAClickAndLiesOnTheScreen) {
    GameRun run;
    engine::GameObject& panel = run.object("rezultatStrelb");
    EXPECT_TRUE(panel.sound);
    const auto* r = panel.behaviour<rezultatStrelb>();
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->clickSound);
    // A set of pointers, so a texture assigned to two ratings would leave fewer than six entries.
    std::set<const engine::Texture*> pictures;
    for (const engine::Texture* t : {r->Star_0, r->Star_1, r->Star_2, r->Star_3, r->Star_4, r->Star_5}) {
        ASSERT_TRUE(t);
        EXPECT_GT(t->width, 0);
        pictures.insert(t);
    }
    EXPECT_EQ(pictures.size(), 6u);

    const auto rect = run.rt().screenRect(panel);
    ASSERT_TRUE(rect);
    EXPECT_GE(rect->x, 0.0f);
    EXPECT_LE(rect->x + rect->width, 800.0f);
    // 0.3 x 480 puts that centre at 144, so 64 are left for the upper half of the base.
    EXPECT_GE(rect->y, 208.0f);  // above the stick's base, whose centre is at 0.3 of the height
    EXPECT_LE(rect->y + rect->height, 480.0f);
}
