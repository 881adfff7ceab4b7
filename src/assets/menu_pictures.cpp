/*
 * Draws the menu's pictures in code: setting plates, icons, exercise tiles, the splash screen and
 * the window icon. The public functions at the end build a name from their arguments and hand the
 * content cache a lambda, which calls one of the drawing functions above when the picture is first
 * needed. Those paint from back to front, with y growing upwards, so the order of calls decides
 * what covers what. With a batch open they run on worker threads, so they work only on their own
 * picture and on constants.
 */
#include "assets/menu_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/cache.h"
#include "assets/textures.h"
#include "engine/runtime.h"

namespace assets {

namespace {

// A 177 x 102 plate becomes 354 x 204 pixels. The exercise drawings and the splash use plain pixel
// coordinates instead, so changing this value would resize the exercise tile but not the drawing
// on it.
constexpr int kDraw = 2;  // pixels per reference pixel

const Color kPlate{0.10f, 0.11f, 0.13f, 0.86f};
const Color kFrame{0.95f, 0.80f, 0.35f, 0.95f};
const Color kTitle{0.95f, 0.80f, 0.35f, 1};
const Color kValue{1, 1, 1, 1};
const Color kOff{0.90f, 0.22f, 0.18f, 1};

// Takes its size in reference pixels and returns a picture kDraw times as large. Callers that draw
// on it must scale their own coordinates by kDraw too.
Texture plate(const std::string& name, int refW, int refH) {
    Texture t = canvas(name, refW * kDraw, refH * kDraw);
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    fillRoundedRect(t, 1, 1, w - 2, h - 2, 9 * kDraw, kPlate);
    strokeRoundedRect(t, 1, 1, w - 2, h - 2, 9 * kDraw, 1.5f * kDraw, kFrame);
    return t;
}

// The text as large as `size` allows within the box, centred on (cx, cy).
void text(Texture& t, const std::string& s, float cx, float cy, float maxW, float maxH, int size, Color c) {
    const engine::TextRasterizer& fonts = engine::textRasterizer();
    // Shrinks one pixel at a time until both width and height fit. The search ends at 6, so a very
    // long text may still stick out of its box at that size.
    while (size > 6) {
        engine::Vec2 m = fonts.measure(s, size);
        if (m.x <= maxW && m.y <= maxH) break;
        --size;
    }
    Texture glyphs = fonts.rasterize(s, size, engine::TextAlignment::Center);
    if (glyphs.width == 0) return;
    // The blit takes whole pixels, so the corner is rounded, which keeps the text within half a
    // pixel of the wanted centre.
    blit(t, glyphs, static_cast<int>(std::lround(cx - static_cast<float>(glyphs.width) / 2)),
         static_cast<int>(std::lround(cy - static_cast<float>(glyphs.height) / 2)), c);
}

// Twice the signed area of the triangle a, b, p: positive when p lies to the left of the line from
// a to b. Divided by the length of that line it is p's distance from it: for a (0, 0), b (10, 0)
// and p (5, 3) it gives 30, and 30 / 10 = 3.
float cross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

void fillTriangle(Texture& t, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, Color col) {
    // The distance test below needs the corners counter-clockwise, or the inside would count as
    // negative. Swapping two corners turns the order round, so callers may pass them either way.
    if (cross(a, b, c) < 0) std::swap(b, c);
    // The box around the triangle is cut to the picture, so parts that lie outside are skipped and
    // no pixel beyond the edge is touched.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(t.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(t.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    const std::array<std::pair<engine::Vec2, engine::Vec2>, 3> edges{{{a, b}, {b, c}, {c, a}}};
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            engine::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float inside = 1e9f;  // distance to the nearest edge, positive inside
            for (auto& [e0, e1] : edges) inside = std::min(inside, cross(e0, e1, p) / glm::length(e1 - e0));
            // Smooths the edge over one pixel: a pixel centre right on the edge gets 0.5, one half
            // a pixel or more inside gets 1, and one a quarter pixel outside gets 0.25.
            const float cov = std::clamp(inside + 0.5f, 0.0f, 1.0f);
            if (cov > 0) blendPixel(t, x, y, col, cov);
        }
}

// A ring's part between two angles (degrees, counter-clockwise from +x).
void arc(Texture& t, float cx, float cy, float r0, float r1, float a0, float a1, Color c) {
    const float pi = 3.14159265f;
    for (int y = std::max(0, static_cast<int>(cy - r1 - 1)); y <= std::min(t.height - 1, static_cast<int>(cy + r1 + 1));
         ++y)
        for (int x = std::max(0, static_cast<int>(cx - r1 - 1));
             x <= std::min(t.width - 1, static_cast<int>(cx + r1 + 1)); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            // atan2 gives angles from -180 to 180, so a0 must be below a1 and both within that
            // range; an arc across the left side, such as 170 to 190, would lose its part beyond
            // 180.
            const float d = std::hypot(dx, dy), a = std::atan2(dy, dx) * 180 / pi;
            if (a < a0 || a > a1) continue;
            // The nearer of the two rims decides the coverage, so the inner and outer curves are
            // smoothed alike. The two ends are cut hard by the angle test above.
            const float cov = std::clamp(std::min(d - r0, r1 - d) + 0.5f, 0.0f, 1.0f);
            if (cov > 0) blendPixel(t, x, y, c, cov);
        }
}

Texture settingPicture(const std::string& name, const std::string& title, const std::string& value) {
    Texture t = plate(name, 177, 102);
    const float w = static_cast<float>(t.width);
    // The title's centre is 70 reference pixels up and the value's is 35, so the title stands
    // above. The sizes passed are upper limits: a long translation shrinks to fit its box.
    text(t, title, w / 2, 70 * kDraw, w - 20 * kDraw, 26 * kDraw, 17 * kDraw, kTitle);
    text(t, value, w / 2, 35 * kDraw, w - 16 * kDraw, 50 * kDraw, 24 * kDraw, kValue);
    return t;
}

Texture sensitivityPicture(const std::string& name, const std::string& title, int level) {
    Texture t = plate(name, 177, 102);
    const float w = static_cast<float>(t.width);
    text(t, title, w / 2, 70 * kDraw, w - 20 * kDraw, 26 * kDraw, 17 * kDraw, kTitle);
    // Shows the level as dots out of five: level 3 gives three filled and two hollow. A level of 0
    // or less leaves all hollow, and one above 5 looks the same as 5.
    for (int i = 0; i < 5; ++i) {
        // Subtracting 2 puts the middle dot on the centre line, with the others 26 and 52
        // reference pixels to either side.
        const float cx = w / 2 + static_cast<float>(i - 2) * 26 * kDraw, cy = 33 * kDraw;
        if (i < level)
            fillCircle(t, cx, cy, 9 * kDraw, kValue);
        else
            fillRing(t, cx, cy, 7.5f * kDraw, 9 * kDraw, {1, 1, 1, 0.6f});
    }
    return t;
}

Texture stickSidePicture(const std::string& name, const std::string& title, bool left, bool fireButton) {
    Texture t = plate(name, 177, 102);
    const float w = static_cast<float>(t.width);
    text(t, title, w / 2, 78 * kDraw, w - 20 * kDraw, 24 * kDraw, 16 * kDraw, kTitle);
    // A phone lying on its side, its screen with the controls where the game puts them.
    const float sw = 112 * kDraw, sh = 54 * kDraw, sx = (w - sw) / 2, sy = 10 * kDraw;
    fillRoundedRect(t, sx, sy, sw, sh, 7 * kDraw, {0.25f, 0.28f, 0.32f, 1});
    strokeRoundedRect(t, sx, sy, sw, sh, 7 * kDraw, 1.5f * kDraw, {0.8f, 0.8f, 0.85f, 1});
    // The stick sits 24 reference pixels in from one short side of the phone, and the fire button
    // mirrors it: with the stick on the left at x = 113, the button is at 241, equally far from
    // the middle at 177.
    const float stickX = left ? sx + 24 * kDraw : sx + sw - 24 * kDraw, midY = sy + sh / 2;
    fillRing(t, stickX, midY, 13 * kDraw, 15 * kDraw, kValue);
    fillCircle(t, stickX, midY, 7 * kDraw, kValue);
    if (fireButton) {
        const float fireX = left ? sx + sw - 24 * kDraw : sx + 24 * kDraw;
        fillCircle(t, fireX, midY, 12 * kDraw, kOff);
        fillRing(t, fireX, midY, 10.5f * kDraw, 12 * kDraw, kValue);
    }
    return t;
}

// Crosses an icon out from lower left to upper right. It has to be called after the icon is
// painted, or the icon would cover the stroke.
void strike(Texture& t) {
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    drawLine(t, w * 0.22f, h * 0.18f, w * 0.78f, h * 0.82f, 5 * kDraw, kOff);
}

Texture soundIcon(const std::string& name, bool on) {
    Texture t = plate(name, 86, 64);
    const float cx = 34 * kDraw, cy = 32 * kDraw;
    // The box reaches one reference pixel past the back of the cone, so no gap shows between the
    // two.
    fillRect(t, cx - 14 * kDraw, cy - 7 * kDraw, 9 * kDraw, 14 * kDraw, kValue);
    // The cone has four corners, so it is made of two triangles that share the diagonal from the
    // back's lower corner to the front's upper one.
    fillTriangle(t, {cx - 6 * kDraw, cy - 7 * kDraw}, {cx - 6 * kDraw, cy + 7 * kDraw},
                 {cx + 6 * kDraw, cy + 17 * kDraw}, kValue);
    fillTriangle(t, {cx - 6 * kDraw, cy - 7 * kDraw}, {cx + 6 * kDraw, cy + 17 * kDraw},
                 {cx + 6 * kDraw, cy - 17 * kDraw}, kValue);
    if (on)
        for (int i = 0; i < 3; ++i) {
            // The waves have inner radii of 12, 20 and 28 reference pixels. The outermost ends at
            // 34 + 4 + 28 + 2.5 = 68.5 of the plate's 86, so a larger step or a fourth wave has to
            // be checked against the frame.
            const float r = static_cast<float>(12 + 8 * i) * kDraw;
            arc(t, cx + 4 * kDraw, cy, r, r + 2.5f * kDraw, -45, 45, kValue);
        }
    else
        strike(t);
    return t;
}

Texture vibrationIcon(const std::string& name, bool on) {
    Texture t = plate(name, 86, 64);
    const float cx = 43 * kDraw, cy = 32 * kDraw;
    strokeRoundedRect(t, cx - 10 * kDraw, cy - 18 * kDraw, 20 * kDraw, 36 * kDraw, 4 * kDraw, 2.5f * kDraw, kValue);
    fillRect(t, cx - 4 * kDraw, cy - 14 * kDraw, 8 * kDraw, 2 * kDraw, kValue);
    if (on)
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i) {
                const float x0 = cx + side * 16 * kDraw, x1 = cx + side * 22 * kDraw;
                const float y = cy + static_cast<float>(i - 1) * 9 * kDraw;
                drawLine(t, x0, y - 3 * kDraw, x1, y + 3 * kDraw, 2 * kDraw, kValue);
            }
    else
        strike(t);
    return t;
}

Texture startPicture(const std::string& name, const std::string& label) {
    Texture t = canvas(name, 300 * kDraw, 60 * kDraw);
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    // Has its own red background instead of the common plate, so a change to the plate's look does
    // not reach this button.
    fillRoundedRect(t, 1, 1, w - 2, h - 2, 14 * kDraw, {0.62f, 0.12f, 0.08f, 0.95f});
    strokeRoundedRect(t, 1, 1, w - 2, h - 2, 14 * kDraw, 2 * kDraw, kFrame);
    text(t, label, w / 2, h / 2, w - 30 * kDraw, h - 12 * kDraw, 28 * kDraw, kValue);
    return t;
}

Texture policyPicture(const std::string& name, const std::string& label) {
    Texture t = plate(name, 102, 64);
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    // The label may hold line breaks. The whole block is measured, so its lines shrink together
    // until they fit 184 x 112 pixels.
    text(t, label, w / 2, h / 2, w - 10 * kDraw, h - 8 * kDraw, 14 * kDraw, kValue);
    return t;
}

// --- exercise pictures, on a 204-pixel tile ---

void paperTarget(Texture& t, float cx, float cy, float r) {
    // The order matters: the black disc hides the two inner rings, and the pale spot goes on top
    // of it. With r = 70 the rings end at 14, 28, 42, 56 and 70, the disc at 28 and the spot at
    // 8.4. The ring lines stay 1.5 pixels wide at any radius.
    fillCircle(t, cx, cy, r, {0.95f, 0.93f, 0.86f, 1});
    for (int i = 1; i <= 5; ++i) {
        const float ri = r * static_cast<float>(i) / 5.0f;
        fillRing(t, cx, cy, ri - 1.5f, ri, {0.1f, 0.1f, 0.1f, 1});
    }
    fillCircle(t, cx, cy, r * 0.4f, {0.1f, 0.1f, 0.1f, 1});
    fillCircle(t, cx, cy, r * 0.12f, {0.95f, 0.93f, 0.86f, 1});
}

void plates(Texture& t) {
    fillRect(t, 24, 58, 156, 8, {0.45f, 0.45f, 0.48f, 1});
    for (int i = 0; i < 4; ++i) {
        // The centres run 42, 82, 122, 162, so with a radius of 18 the row spans 24 to 180, just
        // as wide as the bar below.
        const float cx = 42 + 40 * static_cast<float>(i);
        fillRect(t, cx - 3, 66, 6, 30, {0.45f, 0.45f, 0.48f, 1});
        fillCircle(t, cx, 116, 18, {0.78f, 0.80f, 0.84f, 1});
        fillCircle(t, cx, 116, 6, {0.85f, 0.2f, 0.15f, 1});
    }
}

void cans(Texture& t) {
    const std::array<Color, 4> paint{
        {{0.85f, 0.15f, 0.12f, 1}, {0.2f, 0.45f, 0.85f, 1}, {0.25f, 0.7f, 0.3f, 1}, {0.9f, 0.75f, 0.2f, 1}}};
    for (int i = 0; i < 4; ++i) {
        const float x = 26 + 40 * static_cast<float>(i);
        fillRect(t, x - 4, 60, 36, 8, {0.55f, 0.42f, 0.3f, 1});  // the stand
        fillRoundedRect(t, x, 68, 28, 52, 4, paint[static_cast<size_t>(i)]);
        // The two metal bands lie within the can's height of 68 to 120, so they must follow the
        // body to be seen.
        fillRect(t, x, 112, 28, 6, {0.85f, 0.85f, 0.88f, 1});
        fillRect(t, x, 70, 28, 5, {0.85f, 0.85f, 0.88f, 1});
    }
}

void candles(Texture& t) {
    for (int i = 0; i < 5; ++i) {
        const float cx = 38 + 32 * static_cast<float>(i);
        fillRect(t, cx - 8, 50, 16, 64, {0.96f, 0.94f, 0.85f, 1});
        drawLine(t, cx, 114, cx, 122, 2, {0.15f, 0.12f, 0.1f, 1});
        // The flame starts one pixel below the wick's tip, so the two join, and the paler core
        // comes second to lie within it.
        fillEllipse(t, cx, 134, 7, 13, {1.0f, 0.72f, 0.15f, 1});
        fillEllipse(t, cx, 131, 3.5f, 7, {1.0f, 0.95f, 0.7f, 1});
    }
}

void cowboy(Texture& t) {
    const Color dark{0.16f, 0.12f, 0.1f, 1}, skin{0.85f, 0.65f, 0.5f, 1};
    fillRoundedRect(t, 70, 30, 64, 76, 12, {0.55f, 0.35f, 0.2f, 1});  // the body
    fillRect(t, 96, 30, 12, 76, {0.4f, 0.25f, 0.14f, 1});
    fillCircle(t, 102, 124, 20, skin);
    // The hat follows the head because it covers the head's top: the head reaches up to 144, while
    // the brim spans 135 to 149.
    fillEllipse(t, 102, 142, 44, 7, dark);  // the brim
    fillRoundedRect(t, 82, 142, 40, 26, 8, dark);
    fillRect(t, 130, 60, 34, 10, {0.3f, 0.3f, 0.32f, 1});  // the drawn revolver
}

void bottle(Texture& t) {
    const Color glass{0.2f, 0.6f, 0.3f, 0.95f};
    drawLine(t, 102, 190, 102, 150, 2, {0.75f, 0.65f, 0.45f, 1});  // the rope
    // The neck is painted over the lower end of the rope and reaches 8 pixels into the body, so
    // the parts join without a gap.
    fillRoundedRect(t, 92, 120, 20, 32, 4, glass);
    fillRoundedRect(t, 78, 36, 48, 92, 12, glass);
    fillRect(t, 86, 56, 32, 34, {0.9f, 0.88f, 0.75f, 1});  // the label
    fillRect(t, 84, 44, 6, 70, {1, 1, 1, 0.35f});          // a glint
}

void balloon(Texture& t) {
    drawLine(t, 102, 72, 96, 20, 2, {0.85f, 0.85f, 0.85f, 1});
    // The knot's tip at 80 is above the balloon's lowest point at 76, and the balloon, painted
    // next, covers it.
    fillTriangle(t, {96, 70}, {108, 70}, {102, 80}, {0.8f, 0.1f, 0.1f, 1});
    fillEllipse(t, 102, 124, 40, 48, {0.88f, 0.12f, 0.12f, 1});
    fillEllipse(t, 88, 142, 9, 14, {1, 1, 1, 0.45f});
    fillCircle(t, 102, 124, 5, {1, 0.9f, 0.2f, 1});  // its centre, where a hit counts most
}

void fly(Texture& t) {
    fillRoundedRect(t, 24, 24, 156, 156, 10, {0.72f, 0.68f, 0.6f, 1});  // the back wall
    fillEllipse(t, 80, 116, 30, 13, {0.8f, 0.9f, 1, 0.55f});
    fillEllipse(t, 124, 116, 30, 13, {0.8f, 0.9f, 1, 0.55f});
    // The body is painted after the wings to cover their inner ends; the legs come last and start
    // on top of it.
    fillEllipse(t, 102, 96, 13, 30, {0.1f, 0.1f, 0.1f, 1});
    fillCircle(t, 102, 130, 11, {0.1f, 0.1f, 0.1f, 1});
    fillCircle(t, 96, 135, 4, {0.7f, 0.1f, 0.1f, 1});
    fillCircle(t, 108, 135, 4, {0.7f, 0.1f, 0.1f, 1});
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            const float y = 84 + 12 * static_cast<float>(i);
            drawLine(t, 102 + side * 10, y, 102 + side * 28, y - 10, 2, {0.1f, 0.1f, 0.1f, 1});
        }
}

// The drawings called here have fixed positions around the middle at (102, 102), so they depend on
// this tile being 204 pixels wide and high.
Texture exercisePicture(const std::string& name, int exercise) {
    // The tile stays 3 reference pixels inside its square: the grid's squares meet edge to edge.
    Texture t = canvas(name, 102 * kDraw, 102 * kDraw);
    const float w = static_cast<float>(t.width), inset = 3 * kDraw;
    fillRoundedRect(t, inset, inset, w - 2 * inset, w - 2 * inset, 10 * kDraw, {0.16f, 0.2f, 0.24f, 0.92f});
    strokeRoundedRect(t, inset, inset, w - 2 * inset, w - 2 * inset, 10 * kDraw, 1.5f * kDraw,
                      {0.8f, 0.8f, 0.85f, 0.9f});
    switch (exercise) {
        case 1:
            paperTarget(t, 102, 102, 70);
            break;
        case 2:
            plates(t);
            break;
        case 3:
            cans(t);
            break;
        case 4:
            candles(t);
            break;
        case 5:
            cowboy(t);
            break;
        case 6:
            bottle(t);
            break;
        case 7:
            balloon(t);
            break;
        case 8:
            fly(t);
            break;
        // A number outside 1 to 8 is no error: it gives the empty tile with its frame.
        default:
            break;
    }
    return t;
}

Texture markerPicture(const std::string& name) {
    Texture t = canvas(name, 102 * kDraw, 18 * kDraw);
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    fillRect(t, 0, 0, w, h, {1.0f, 0.85f, 0.2f, 0.28f});
    fillRect(t, 0, 0, w, 1.5f * kDraw, {1.0f, 0.85f, 0.2f, 0.95f});
    fillRect(t, 0, h - 1.5f * kDraw, w, 1.5f * kDraw, {1.0f, 0.85f, 0.2f, 0.95f});
    const Color arrow{1.0f, 0.85f, 0.2f, 1};
    // Both arrows point inwards from the side edges. The left one's corners run clockwise and the
    // right one's counter-clockwise, which fillTriangle accepts alike.
    fillTriangle(t, {0, 0}, {0, h}, {14.0f * kDraw, h / 2}, arrow);
    fillTriangle(t, {w, 0}, {w, h}, {w - 14.0f * kDraw, h / 2}, arrow);
    return t;
}

Texture splashPicture(const std::string& name, bool russian) {
    Texture t = canvas(name, 800, 480);
    verticalGradient(t, {0.05f, 0.05f, 0.06f, 1}, {0.16f, 0.14f, 0.12f, 1});
    // Reaches from 160 to 400 in height, which leaves the title's box, 60 to 140, free below it.
    paperTarget(t, 400, 280, 120);
    // Three holes near the ten.
    for (auto [x, y] : std::array<std::pair<float, float>, 3>{{{392, 286}, {410, 268}, {431, 309}}}) {
        fillCircle(t, x, y, 5, {0.05f, 0.05f, 0.05f, 1});
        // The holes are almost as dark as the black disc they are on, so this lighter rim is what
        // makes them stand out.
        fillRing(t, x, y, 5, 6.5f, {0.6f, 0.55f, 0.45f, 1});
    }
    text(t, russian ? "ТИР" : "PISTOL RANGE", 400, 100, 700, 80, 64, kTitle);
    return t;
}

}  // namespace

BilingualPicture menuSettingPicture(engine::Resources& r, const std::string& name, const std::string& titleRus,
                                    const std::string& valueRus, const std::string& titleEng,
                                    const std::string& valueEng) {
    // The name must differ for each pair of title and value, since a name already taken returns
    // the picture made first.
    return {cachedTexture(r, name + "Rus", [=] { return settingPicture(name + "Rus", titleRus, valueRus); }),
            cachedTexture(r, name + "Eng", [=] { return settingPicture(name + "Eng", titleEng, valueEng); })};
}

BilingualPicture menuSensitivityPicture(engine::Resources& r, int level) {
    // The level is part of the name, so each level keeps its own pictures: level 3 gives
    // menyChuv3Rus and menyChuv3Eng.
    const std::string name = "menyChuv" + std::to_string(level);
    return {cachedTexture(r, name + "Rus", [=] { return sensitivityPicture(name + "Rus", "ЧУВСТВИТЕЛЬНОСТЬ", level); }),
            cachedTexture(r, name + "Eng", [=] { return sensitivityPicture(name + "Eng", "SENSITIVITY", level); })};
}

BilingualPicture menuStickSidePicture(engine::Resources& r, bool left, bool fireButton) {
    // Both flags go into the name because both change the drawing; left with a fire button gives
    // menyMestoLN.
    const std::string name = std::string("menyMesto") + (left ? "L" : "P") + (fireButton ? "N" : "O");
    // The lambdas copy only these pointers. That holds even when a worker draws later, because
    // string literals live as long as the program.
    const char* rus = left ? "ДЖОЙСТИК СЛЕВА" : "ДЖОЙСТИК СПРАВА";
    const char* eng = left ? "JOYSTICK LEFT" : "JOYSTICK RIGHT";
    return {cachedTexture(r, name + "Rus", [=] { return stickSidePicture(name + "Rus", rus, left, fireButton); }),
            cachedTexture(r, name + "Eng", [=] { return stickSidePicture(name + "Eng", eng, left, fireButton); })};
}

engine::Texture* menuIconPicture(engine::Resources& r, MenuIcon icon, bool on) {
    const std::string name = std::string(icon == MenuIcon::Sound ? "menySound" : "menyVibro") + (on ? "On" : "Off");
    return cachedTexture(r, name,
                         [=] { return icon == MenuIcon::Sound ? soundIcon(name, on) : vibrationIcon(name, on); });
}

BilingualPicture menuStartPicture(engine::Resources& r) {
    return {cachedTexture(r, "menyPlayRus", [] { return startPicture("menyPlayRus", "НАЧАТЬ СТРЕЛЬБУ"); }),
            cachedTexture(r, "menyPlayEng", [] { return startPicture("menyPlayEng", "START SHOOTING"); })};
}

BilingualPicture menuPolicyPicture(engine::Resources& r) {
    return {cachedTexture(r, "menyPolicyRus",
                          [] { return policyPicture("menyPolicyRus", "ПОЛИТИКА\nКОНФИДЕН-\nЦИАЛЬНОСТИ"); }),
            cachedTexture(r, "menyPolicyEng", [] { return policyPicture("menyPolicyEng", "PRIVACY\nPOLICY"); })};
}

engine::Texture* menuExercisePicture(engine::Resources& r, int exercise) {
    const std::string name = "menyMishen" + std::to_string(exercise);
    return cachedTexture(r, name, [=] { return exercisePicture(name, exercise); });
}

engine::Texture* menuMarkerPicture(engine::Resources& r) {
    return cachedTexture(r, "menyMarkerMishen", [] { return markerPicture("menyMarkerMishen"); });
}

engine::Texture* menuMaskPicture(engine::Resources& r) {
    // One opaque colour throughout, so the small size loses nothing.
    return cachedTexture(r, "maskaZatenen", [] { return canvas("maskaZatenen", 4, 4, {0, 0, 0, 1}); });
}

// Not cached: each call draws anew and the caller owns the result. Positions and radii are
// fractions of the size: at 64 the target's radius is about 30 and the hole's about 3.8.
engine::Texture windowIconPicture(int size) {
    Texture t = canvas("windowIcon", size, size);
    const float s = static_cast<float>(size);
    paperTarget(t, s / 2, s / 2, s * 0.47f);
    fillCircle(t, s * 0.58f, s * 0.6f, s * 0.06f, {0.05f, 0.05f, 0.05f, 1});
    fillRing(t, s * 0.58f, s * 0.6f, s * 0.06f, s * 0.085f, {0.6f, 0.55f, 0.45f, 1});
    return t;
}

engine::Texture* menuSplashPicture(engine::Resources& r, bool russian) {
    // Only the language asked for is drawn, unlike the label pairs above, which make both.
    const std::string name = russian ? "zastavkaRus" : "zastavkaEng";
    return cachedTexture(r, name, [=] { return splashPicture(name, russian); });
}

}  // namespace assets
