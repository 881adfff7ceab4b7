// The one set-up every start of the game goes through.
#include "app/game_setup.h"

#include <gtest/gtest.h>

#include "engine/sdl/text_metrics.h"
#include "support/game_run.h"

// The tests' runs and the benchmarks' measure and draw with the font the window shows, as the program's do.
TEST(GameSetup, EveryRunMeasuresAndDrawsItsTextsWithTheGamesFont) {
    const engine::sdl::FontTextMeasurer font;
    ASSERT_TRUE(font.ready());
    const char* texts[] = {"ВРЕМЯ - 12.5", "PRIVACY\nPOLICY", "+8"};
    auto check = [&](const engine::Runtime& rt, const char* who) {
        for (const char* text : texts) {
            EXPECT_EQ(rt.textMeasurer().measure(text, 20), font.measure(text, 20)) << who << ": " << text;
            const engine::Texture picture = rt.textRasterizer().rasterize(text, 20, engine::TextAlignment::Left);
            EXPECT_EQ(picture.width, static_cast<int>(font.measure(text, 20).x)) << who << ": " << text;
        }
    };
    {
        testing_support::GameRun run;
        check(run.rt(), "a test's run");
    }
    check(*app::setUpGame({}), "a benchmark's run");
}
