/*
 * Works out window sizes and maps points between a fixed frame and the area it is shown in.
 * fitWindow picks the opening size from the room left inside the borders. Letterbox::fit places
 * the frame, and the conversions rely on the rectangle it stores, flipping y because the frame's
 * origin is at the bottom.
 */
#include "engine/sdl/window_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

WindowFit fitWindow(std::optional<Size> requested, Size usable, Borders d) {
    const bool bounded = usable.width > 0 && usable.height > 0;
    const int roomW = std::max(1, usable.width - d.left - d.right);
    const int roomH = std::max(1, usable.height - d.top - d.bottom);
    if (!requested) {
        // Whole steps of 5x3 keep the shape exact.
        int steps = kLargestDefaultWindow.width / 5;
        // Rounded up from the shorter side: (16 + 2) / 3 = 6 steps give 30x18, where 5 would give
        // a height of 15.
        const int fewest = (std::max(kSmallestWindow.width, kSmallestWindow.height) + 2) / 3;
        // Room of 1000x700 allows min(256, 200, 233) = 200 steps, so 1000x600.
        if (bounded) steps = std::max(fewest, std::min({steps, roomW / 5, roomH / 3}));
        return {{5 * steps, 3 * steps}, false};
    }
    const Size want = *requested;
    if (!bounded || (want.width <= roomW && want.height <= roomH)) return {want, false};
    // Whole numbers: the side that limits gets the room exactly, the other its share rounded down.
    Size got;
    // Cross-multiplied in 64 bits to compare the two scales without rounding or overflow:
    // 2000x1000 in room of 1000x800 is limited by width and becomes 1000x500.
    if (static_cast<long long>(roomW) * want.height <= static_cast<long long>(roomH) * want.width)
        got = {roomW, static_cast<int>(static_cast<long long>(want.height) * roomW / want.width)};
    else
        got = {static_cast<int>(static_cast<long long>(want.width) * roomH / want.height), roomH};
    // A very long, thin request can round down to almost nothing on one side; the floor then wins
    // over the shape.
    return {{std::max(kSmallestWindow.width, got.width), std::max(kSmallestWindow.height, got.height)}, true};
}

Letterbox Letterbox::fit(Size frame, Size outer) {
    Letterbox b;
    b.frame = frame;
    b.outer = outer;
    // Width and height stay 0, so toFrame finds no point inside and toFrameAnywhere doesn't divide
    // by them.
    if (frame.width <= 0 || frame.height <= 0 || outer.width <= 0 || outer.height <= 0) return b;
    // Compared in whole numbers, so a window of exactly the frame's shape gets no bar of rounding.
    if (static_cast<long long>(outer.width) * frame.height <= static_cast<long long>(outer.height) * frame.width) {
        // Width limits: a 1280x768 frame in 1000x1000 gets height 600 and y = 200.
        b.width = outer.width;
        b.height = static_cast<int>(std::lround(static_cast<double>(outer.width) * frame.height / frame.width));
    } else {
        b.height = outer.height;
        b.width = static_cast<int>(std::lround(static_cast<double>(outer.height) * frame.width / frame.height));
    }
    b.x = (outer.width - b.width) / 2;
    b.y = (outer.height - b.height) / 2;
    return b;
}

Vec2 Letterbox::toFrameAnywhere(Vec2 p) const {
    if (width <= 0 || height <= 0) return {0, 0};
    const float sx = static_cast<float>(frame.width) / static_cast<float>(width);
    const float sy = static_cast<float>(frame.height) / static_cast<float>(height);
    return {(p.x - static_cast<float>(x)) * sx, static_cast<float>(frame.height) - (p.y - static_cast<float>(y)) * sy};
}

std::optional<Vec2> Letterbox::toFrame(Vec2 p) const {
    // The left and top edges belong to the frame, the right and bottom ones to the bars.
    if (p.x < static_cast<float>(x) || p.x >= static_cast<float>(x + width) || p.y < static_cast<float>(y) ||
        p.y >= static_cast<float>(y + height))
        return std::nullopt;
    return toFrameAnywhere(p);
}

// Inverse of toFrameAnywhere, with the same flip of y.
Vec2 Letterbox::toOuter(Vec2 f) const {
    if (frame.width <= 0 || frame.height <= 0) return {0, 0};
    const float sx = static_cast<float>(width) / static_cast<float>(frame.width);
    const float sy = static_cast<float>(height) / static_cast<float>(frame.height);
    return {static_cast<float>(x) + f.x * sx, static_cast<float>(y) + (static_cast<float>(frame.height) - f.y) * sy};
}

}  // namespace engine::sdl
