#include "assets/labels.h"

#include <gtest/gtest.h>

#include "assets/textures.h"
#include "support/game_run.h"

namespace {
// Pixels brighter than the plate: the drawn letters.
int letterPixels(const engine::Texture& t) {
    int n = 0;
    for (std::uint32_t p : t.pixels) n += assets::unpackColor(p).r > 0.6f;
    return n;
}

// Labels are drawn with the run's text rasteriser, the game's font in every test run.
struct Labels : ::testing::Test {
    static testing_support::RunOptions noScene() {
        testing_support::RunOptions o;
        o.buildScene = false;
        return o;
    }
    testing_support::GameRun run{noScene()};
};
}  // namespace

TEST_F(Labels, BothLanguagesAreDrawnAtTheRequestedSize) {
    engine::Resources r;
    assets::BilingualPicture play = assets::bilingualLabel(r, "menyPlay", "ИГРАТЬ", "PLAY", 200, 60);
    ASSERT_NE(play.rus, nullptr);
    ASSERT_NE(play.eng, nullptr);
    EXPECT_EQ(play.rus->name, "menyPlayRus");
    EXPECT_EQ(play.eng->name, "menyPlayEng");
    for (const engine::Texture* t : {play.rus, play.eng}) {
        EXPECT_EQ(t->width, 200);
        EXPECT_EQ(t->height, 60);
        EXPECT_GT(letterPixels(*t), 100) << t->name;  // Cyrillic and Latin both drawn
    }
    EXPECT_NE(play.rus->pixels, play.eng->pixels);
}

TEST_F(Labels, MadeOnceAndLongTextShrinksToFit) {
    engine::Resources r;
    engine::Texture* a = assets::labelPicture(r, "long", "A VERY LONG LABEL THAT CANNOT FIT", 120, 40);
    EXPECT_EQ(assets::labelPicture(r, "long", "other", 10, 10), a);
    EXPECT_EQ(r.textures().size(), 1u);
    // No letter pixel lies on the frame's outer columns: the text was shrunk inside the padding.
    for (int y = 0; y < a->height; ++y) EXPECT_LT(assets::pixel(*a, 1, y).r, 0.99f);
}

TEST_F(Labels, TextOnlyStyleLeavesTheRestTransparent) {
    assets::LabelStyle s;
    s.background.a = 0;
    s.border.a = 0;
    engine::Texture t = assets::drawLabel("t", "5", 40, 40, s);
    EXPECT_EQ(assets::pixel(t, 0, 0).a, 0);
    EXPECT_GT(letterPixels(t), 10);
}
