#pragma once
// The window's geometry, apart from SDL so it can be checked by tables: the size a window opens with, and
// the letterbox that scales the frame laid out at start-up into a window of any later size.

#include <optional>

#include "engine/math.h"

namespace engine::sdl {

struct Size {
    int width = 0, height = 0;
};

// The window's decorations around its drawable area, in the screen's pixels.
struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowFit {
    Size size;
    bool reduced = false;  // a requested size was made smaller to fit
};

// The game's 5:3 frame, at most this size.
constexpr Size kLargestDefaultWindow{1280, 768};
// No side of a window or a headless screen is smaller.
constexpr Size kSmallestWindow{16, 16};

// `requested` as it is when it fits in `usable` with the decorations around it, else scaled down with its
// shape kept; without a request the largest 5:3 size up to 1280x768 that fits. An empty `usable` (no screen
// to fit, as under the offscreen driver) limits nothing. No side comes out below kSmallestWindow, the shape
// giving way where it would.
WindowFit fitWindow(std::optional<Size> requested, Size usable, Borders decorations);

// Where the frame lies in an outer area (the window's drawable, or its area in the pointer's units): the
// largest rectangle of the frame's shape, centred, with bars on two sides where the shapes differ.
struct Letterbox {
    Size frame;        // the layout's pixels
    Size outer;        // the area it is drawn into
    int x = 0, y = 0;  // the frame's top left corner in the outer area, pixels from its top left
    int width = 0, height = 0;

    static Letterbox fit(Size frame, Size outer);

    bool covers() const { return x == 0 && y == 0 && width == outer.width && height == outer.height; }
    // An outer position (from its top left) as a frame position (origin bottom left); nullopt in a bar.
    std::optional<Vec2> toFrame(Vec2 outerPos) const;
    // The same without the bar test: where a touch that began in the frame has moved to.
    Vec2 toFrameAnywhere(Vec2 outerPos) const;
    Vec2 toOuter(Vec2 framePos) const;
};

}  // namespace engine::sdl
