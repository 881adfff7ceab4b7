// The window's size on opening and the letterbox of the frame in a window of another size, as tables.
#include "engine/sdl/window_geometry.h"

#include <gtest/gtest.h>

using engine::Vec2;
using engine::sdl::Borders;
using engine::sdl::Letterbox;
using engine::sdl::Size;

// With no request the size is a whole multiple of 5 by 3, at most 1280x768. On the 1366x768 screen
// the title bar and borders leave 1364x737; 737 / 3 gives 245 whole steps, so 1225x735. A request
// keeps its own shape instead: 1920x1080 at height 737 gives 1310.
TEST(WindowFit, TheLargestFiveByThreeOrTheRequestFitsTheScreenWithItsDecorations) {
    // The 30 pixels come off the height with one more for the opposite border, and the two side
    // borders take 2 off the width.
    const Borders titleBar{30, 1, 1, 1};
    struct Case {
        const char* what;
        std::optional<Size> requested;
        Size usable;
        Borders borders;
        Size expected;
        bool reduced;
    } cases[] = {
        {"no screen to fit (offscreen)", std::nullopt, {0, 0}, {}, {1280, 768}, false},
        {"a large screen", std::nullopt, {1920, 1040}, titleBar, {1280, 768}, false},
        {"a 1366x768 laptop", std::nullopt, {1366, 768}, titleBar, {1225, 735}, false},
        {"a bare X server of exactly 1280x768", std::nullopt, {1280, 768}, {}, {1280, 768}, false},
        {"a tiny screen", std::nullopt, {300, 200}, {}, {300, 180}, false},
        {"a request that fits", Size{800, 600}, {1366, 768}, titleBar, {800, 600}, false},
        {"a request too tall, shape kept", Size{1920, 1080}, {1366, 768}, titleBar, {1310, 737}, true},
        {"a request too wide", Size{3000, 500}, {1366, 768}, titleBar, {1364, 227}, true},
        {"no screen to fit a large request", Size{4000, 3000}, {0, 0}, {}, {4000, 3000}, false},
        // No side below the smallest size the option takes, 16: there the shape gives way.
        {"a wide strip made narrower", Size{2000, 16}, {1366, 768}, titleBar, {1364, 16}, true},
        {"a tall strip made lower", Size{16, 2000}, {1366, 768}, titleBar, {16, 737}, true},
        {"a screen smaller than the smallest window", std::nullopt, {12, 12}, {}, {30, 18}, false},
    };
    for (const Case& c : cases) {
        // A usable size of 0x0 means no limit, so even a 4000x3000 request comes back unchanged.
        // For the 12x12 screen, 30x18 is the smallest 5 by 3 step with both sides at least 16,
        // though it is larger than the screen.
        auto fit = engine::sdl::fitWindow(c.requested, c.usable, c.borders);
        EXPECT_EQ(fit.size.width, c.expected.width) << c.what;
        EXPECT_EQ(fit.size.height, c.expected.height) << c.what;
        // The flag is about requests only: a default size that had to shrink leaves it false.
        EXPECT_EQ(fit.reduced, c.reduced) << c.what;
    }
}

// Window positions count down from the top and frame positions up from the bottom, so y is flipped
// as well as scaled. In a 400x400 window the frame takes 400x240 below an 80 pixel bar; (200, 200)
// becomes x = 200 * 2 = 400 and y = 480 - (200 - 80) * 2 = 240.
TEST(Letterbox, WindowPixelsMapToFramePixelsAndBackWithNothingInTheBars) {
    const Size frame{800, 480};
    struct Case {
        const char* what;
        Size window;
        Vec2 windowPos;                // from the window's top left
        std::optional<Vec2> framePos;  // origin bottom left; nullopt in a bar
    } cases[] = {
        {"same size: top left", {800, 480}, {0, 0}, Vec2(0, 480)},
        {"same size: centre", {800, 480}, {400, 240}, Vec2(400, 240)},
        {"wider: left bar", {1000, 480}, {99, 240}, std::nullopt},
        {"wider: the frame's first column", {1000, 480}, {100, 0}, Vec2(0, 480)},
        {"wider: the frame's last column", {1000, 480}, {899, 479}, Vec2(799, 1)},
        {"wider: right bar", {1000, 480}, {900, 240}, std::nullopt},
        {"taller: top bar", {800, 600}, {400, 59}, std::nullopt},
        {"taller: the frame's top row", {800, 600}, {400, 60}, Vec2(400, 480)},
        {"taller: bottom bar", {800, 600}, {400, 540}, std::nullopt},
        {"twice the size", {1600, 960}, {800, 480}, Vec2(400, 240)},
        {"square and smaller", {400, 400}, {200, 200}, Vec2(400, 240)},
        {"square and smaller: top bar", {400, 400}, {200, 79}, std::nullopt},
        {"minimised to nothing", {0, 0}, {0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The box includes its first column and row and excludes the one past its last: in the
        // 1000 wide window x = 100 is inside, while 99 and 900 are in the bars.
        Letterbox box = Letterbox::fit(frame, c.window);
        std::optional<Vec2> got = box.toFrame(c.windowPos);
        // This must stop the test on a mismatch, since the lines below read both optionals.
        ASSERT_EQ(got.has_value(), c.framePos.has_value()) << c.what;
        if (!got) continue;
        EXPECT_FLOAT_EQ(got->x, c.framePos->x) << c.what;
        EXPECT_FLOAT_EQ(got->y, c.framePos->y) << c.what;
        // Mapping back must return the starting position, which catches an offset or flip applied
        // in one direction only.
        Vec2 back = box.toOuter(*got);
        EXPECT_FLOAT_EQ(back.x, c.windowPos.x) << c.what;
        EXPECT_FLOAT_EQ(back.y, c.windowPos.y) << c.what;
    }
}

// Sizes and offsets are whole pixels. For 1366x705 the width is 705 * 5 / 3 = 1175, and the 191
// pixels left over split into 95 on the left and 96 on the right.
TEST(Letterbox, TheBoxIsCenteredWithBarsOnlyWhereTheShapesDiffer) {
    struct Case {
        Size window;
        int x, y, width, height;
        bool covers;
    } cases[] = {
        {{800, 480}, 0, 0, 800, 480, true},     {{1600, 960}, 0, 0, 1600, 960, true},
        {{1000, 480}, 100, 0, 800, 480, false}, {{800, 600}, 0, 60, 800, 480, false},
        {{1366, 705}, 95, 0, 1175, 705, false}, {{801, 480}, 0, 0, 800, 480, false},
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::fit({800, 480}, c.window);
        EXPECT_EQ(box.x, c.x) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(box.y, c.y) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(box.width, c.width) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(box.height, c.height) << c.window.width << "x" << c.window.height;
        // A zero offset does not prove full cover: at 801x480 the spare column leaves x at 0, yet
        // the box does not fill the window.
        EXPECT_EQ(box.covers(), c.covers) << c.window.width << "x" << c.window.height;
    }
}
