/*
 * Draws anti-aliased shapes, gradients and seeded noise into a texture's packed 32-bit pixels.
 * Each shape hands shade() a bounding box and a signed-distance function; shade() turns the
 * distance at a pixel's centre into coverage, and blendPixel() composites the colour over what is
 * there. Gradients, noise modulation and the wood and concrete recipes instead compute a colour
 * per pixel and replace the old one. No state is kept between calls. Pixels are indexed as y *
 * width + x, so the pixel array must match the texture's width and height.
 */
#include "assets/textures.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {
// The picture's distances stay far from float overflow, so the plain root serves where hypot is slow.
inline float length2d(float x, float y) { return std::sqrt(x * x + y * y); }
}  // namespace

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Coverage of the pixel whose centre lies `distance` outside a shape's edge (negative inside).
float coverage(float distance) { return clamp01(0.5f - distance); }

// Runs `dist(px, py)` for every pixel centre in the box and blends by the coverage it gives.
template <typename Dist>
void shade(Texture& t, float x0, float y0, float x1, float y1, Color c, Dist dist) {
    // The box is widened because coverage reaches half a pixel past the edge. Clamping to the
    // picture leaves the loops empty when a shape lies wholly outside it.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1))),
        iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1)));
    int ix1 = std::min(t.width - 1, static_cast<int>(std::ceil(x1 + 1)));
    int iy1 = std::min(t.height - 1, static_cast<int>(std::ceil(y1 + 1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            float cov = coverage(dist(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            if (cov > 0) blendPixel(t, x, y, c, cov);
        }
}

// Signed distance to the outline, negative inside. The point is folded into one quadrant around
// the centre, measured against the box shrunk by r, and r is subtracted to grow it back with round
// corners. For a 10 by 6 box at the origin with r = 2, the point (10, 3) gives qx = 5 - 3 = 2 and
// qy = 0 - 1 = -1, so the result is 2 + 0 - 2 = 0, on the edge.
float roundedRectDistance(float px, float py, float x, float y, float w, float h, float r) {
    // A radius above half the shorter side would make the inner half-extents negative; capped, it
    // gives a pill shape.
    r = std::min({r, w * 0.5f, h * 0.5f});
    float cx = x + w * 0.5f, cy = y + h * 0.5f;
    float qx = std::fabs(px - cx) - (w * 0.5f - r), qy = std::fabs(py - cy) - (h * 0.5f - r);
    float outside = length2d(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Lattice value in 0..1, both ends included. The second modulo is needed because % keeps the sign:
// with period 4, -1 becomes 3. Column `period` therefore equals column 0, which is what makes the
// noise tile.
float lattice(int x, int y, int period, std::uint32_t seed) {
    auto wrap = [period](int v) { return static_cast<std::uint32_t>(((v % period) + period) % period); };
    return static_cast<float>(hash(wrap(x), wrap(y), seed) & 0xFFFFu) / 65535.0f;
}

float valueNoise(float u, float v, int period, std::uint32_t seed) {
    float fx = u * static_cast<float>(period), fy = v * static_cast<float>(period);
    int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x), ty = fy - static_cast<float>(y);
    // Smoothed weights have zero slope at both ends of a cell, so no creases show along the
    // lattice lines.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = lattice(x, y, period, seed), b = lattice(x + 1, y, period, seed);
    float c = lattice(x, y + 1, period, seed), d = lattice(x + 1, y + 1, period, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}
}  // namespace

Texture canvas(const std::string& name, int width, int height, Color fillColor) {
    Texture t;
    t.name = name;
    // At least one pixel each way, so later divisions by width and height stay defined.
    t.width = std::max(1, width);
    t.height = std::max(1, height);
    t.pixels.assign(static_cast<size_t>(t.width) * static_cast<size_t>(t.height), packColor(fillColor));
    return t;
}

std::uint32_t packColor(Color c) {
    // Half away from zero, as lround, without its cost: the value is never negative.
    auto b = [](float v) { return static_cast<std::uint32_t>(clamp01(v) * 255.0f + 0.5f); };
    // Opaque red packs to 255 | 255 << 24 = 0xFF0000FF. The bytes are unsigned, so the shift by 24
    // cannot overflow a sign bit.
    return b(c.r) | b(c.g) << 8 | b(c.b) << 16 | b(c.a) << 24;
}

Color unpackColor(std::uint32_t p) {
    return Color(static_cast<float>(p & 0xFF), static_cast<float>((p >> 8) & 0xFF),
                 static_cast<float>((p >> 16) & 0xFF), static_cast<float>(p >> 24)) /
           255.0f;
}

Color pixel(const Texture& t, int x, int y) {
    if (x < 0 || y < 0 || x >= t.width || y >= t.height) return {0, 0, 0, 0};
    return unpackColor(t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)]);
}

void setPixel(Texture& t, int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= t.width || y >= t.height) return;
    t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)] = packColor(c);
}

void blendPixel(Texture& t, int x, int y, Color c, float cov) {
    if (x < 0 || y < 0 || x >= t.width || y >= t.height) return;
    float a = clamp01(c.a * cov);
    if (a <= 0) return;
    Color d = pixel(t, x, y);
    // Alpha is not premultiplied, so colours are weighted by alpha and divided by the resulting
    // alpha. White at coverage 0.5 over opaque black gives outA = 1 and mid grey; over a
    // transparent pixel it gives outA = 0.5 and stays white, so soft edges pick up no dark fringe.
    float outA = a + d.a * (1 - a);
    engine::Vec3 rgb = outA > 0 ? (engine::Vec3(c) * a + engine::Vec3(d) * d.a * (1 - a)) / outA : engine::Vec3(0);
    setPixel(t, x, y, Color(rgb, outA));
}

void fill(Texture& t, Color c) { std::fill(t.pixels.begin(), t.pixels.end(), packColor(c)); }

void fillRect(Texture& t, float x, float y, float w, float h, Color c) { fillRoundedRect(t, x, y, w, h, 0, c); }

void fillRoundedRect(Texture& t, float x, float y, float w, float h, float r, Color c) {
    if (w <= 0 || h <= 0) return;
    shade(t, x, y, x + w, y + h, c, [&](float px, float py) { return roundedRectDistance(px, py, x, y, w, h, r); });
}

void strokeRoundedRect(Texture& t, float x, float y, float w, float h, float r, float lw, Color c) {
    if (w <= 0 || h <= 0 || lw <= 0) return;
    shade(t, x, y, x + w, y + h, c, [&](float px, float py) {
        // Shifting by half the line width keeps the stroke inside the outline, so the box needs no
        // extra margin. With lw = 2, distances 0 and -2 both give 0, the stroke's two edges, and
        // -1 gives -1, its middle.
        return std::fabs(roundedRectDistance(px, py, x, y, w, h, r) + lw * 0.5f) - lw * 0.5f;
    });
}

void fillCircle(Texture& t, float cx, float cy, float radius, Color c) {
    shade(t, cx - radius, cy - radius, cx + radius, cy + radius, c,
          [&](float px, float py) { return length2d(px - cx, py - cy) - radius; });
}

void fillRing(Texture& t, float cx, float cy, float inner, float outer, Color c) {
    shade(t, cx - outer, cy - outer, cx + outer, cy + outer, c, [&](float px, float py) {
        float d = length2d(px - cx, py - cy);
        // The larger distance intersects the outer disc with everything outside the inner one. For
        // radii 3 and 5, d = 4 gives -1 (inside) and d = 2 gives 1 (in the hole).
        return std::max(d - outer, inner - d);
    });
}

void fillEllipse(Texture& t, float cx, float cy, float rx, float ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    shade(t, cx - rx, cy - ry, cx + rx, cy + ry, c, [&](float px, float py) {
        float dx = (px - cx) / rx, dy = (py - cy) / ry;
        float k = length2d(dx, dy);
        return (k - 1) * std::min(rx, ry);  // near the edge this is close to a true distance
    });
}

void drawLine(Texture& t, float x0, float y0, float x1, float y1, float lw, Color c) {
    float r = lw * 0.5f;
    engine::Vec2 a{x0, y0}, b{x1, y1}, ab = b - a;
    float len2 = glm::dot(ab, ab);
    shade(t, std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, c,
          [&](float px, float py) {
              engine::Vec2 p{px, py};
              // Projects the pixel onto the segment; the clamp holds it at the end points, which
              // rounds the caps. A line of zero length becomes a dot of diameter lw instead of
              // dividing by zero.
              float k = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
              return glm::length(p - (a + ab * k)) - r;
          });
}

void verticalGradient(Texture& t, Color bottom, Color top) {
    for (int y = 0; y < t.height; ++y) {
        // Dividing by height - 1 gives the first and last rows the exact end colours: five rows
        // take 0, 0.25, 0.5, 0.75 and 1. A single row takes the bottom colour.
        float k = t.height > 1 ? static_cast<float>(y) / static_cast<float>(t.height - 1) : 0.0f;
        std::uint32_t p = packColor(glm::mix(bottom, top, k));
        std::fill_n(t.pixels.begin() + static_cast<ptrdiff_t>(y) * t.width, t.width, p);
    }
}

void radialGradient(Texture& t, float cx, float cy, float radius, Color center, Color edge) {
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            float d = length2d(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // A radius of zero or less paints the whole picture in the edge colour.
            setPixel(t, x, y, glm::mix(center, edge, radius > 0 ? clamp01(d / radius) : 1.0f));
        }
}

// Each octave doubles the lattice and halves the weight, with its own seed so that the layers do
// not line up. Dividing by the total weight, 1.75 for three octaves, brings the sum back to 0..1.
// The period stays a whole number, so every octave tiles.
float fractalNoise(float u, float v, int cells, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 0, amp = 1;
    int period = std::max(1, cells);
    for (int o = 0; o < std::max(1, octaves); ++o) {
        sum += valueNoise(u, v, period, seed + static_cast<std::uint32_t>(o) * 7919u) * amp;
        weight += amp;
        amp *= 0.5f;
        period *= 2;
    }
    return sum / weight;
}

void modulateNoise(Texture& t, float amount, int cells, int octaves, std::uint32_t seed) {
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            float n = fractalNoise((static_cast<float>(x) + 0.5f) / static_cast<float>(t.width),
                                   (static_cast<float>(y) + 0.5f) / static_cast<float>(t.height), cells, octaves, seed);
            Color c = pixel(t, x, y);
            float k = 1 + amount * (n * 2 - 1);
            // Alpha is left alone, and packing clamps channels pushed beyond 0..1.
            setPixel(t, x, y, Color(engine::Vec3(c) * k, c.a));
        }
}

// Pixel (x, y) moves to column height - 1 - y, row x. In a 3 by 2 picture, (2, 0) lands at (1, 2).
Texture rotated(const Texture& t) {
    Texture out = canvas(t.name, t.height, t.width);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            out.pixels[static_cast<size_t>(x) * static_cast<size_t>(out.width) +
                       static_cast<size_t>(t.height - 1 - y)] =
                t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)];
    return out;
}

// Source pixels are composited, so transparent ones leave `dst` as it was. The position may be
// negative: blendPixel() drops what falls outside.
void blit(Texture& dst, const Texture& src, int x, int y, Color tint) {
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = 0; sx < src.width; ++sx) {
            Color c = pixel(src, sx, sy) * tint;
            if (c.a > 0) blendPixel(dst, x + sx, y + sy, c);
        }
}

Texture woodTexture(const std::string& name, int width, int height, Color light, Color dark, std::uint32_t seed) {
    Texture t = canvas(name, width, height);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(t.width);
            float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(t.height);
            // Grain: stretched noise along u, bent by a slow warp into rings.
            float warp = fractalNoise(u, v, 3, 2, seed + 11);
            // Scaling u by a quarter makes the grain's features four times as long in u as in v.
            float grain = fractalNoise(u * 0.25f, v, 24, 3, seed);
            // Eighteen bands run up the picture; warp and grain shift their phase by up to six and
            // two whole turns.
            float rings = 0.5f + 0.5f * std::sin((v * 18.0f + warp * 6.0f + grain * 2.0f) * 6.2831853f);
            float k = clamp01(0.55f * grain + 0.45f * rings * rings);
            float fleck = fractalNoise(u, v, 64, 1, seed + 5);
            Color c = glm::mix(light, dark, k) * (0.92f + 0.16f * fleck);
            // The brightness factor above scaled alpha as well, so it is set back to opaque.
            c.a = 1;
            setPixel(t, x, y, c);
        }
    return t;
}

Texture concreteTexture(const std::string& name, int width, int height, Color base, std::uint32_t seed) {
    Texture t = canvas(name, width, height);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(t.width);
            float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(t.height);
            float cloud = fractalNoise(u, v, 4, 4, seed);
            float grit = fractalNoise(u, v, 96, 1, seed + 3);
            // Only the peaks of the fine noise become pits, a quarter darker than their
            // surroundings.
            float pit = grit > 0.93f ? 0.75f : 1.0f;
            float k = (0.82f + 0.3f * cloud) * (0.94f + 0.12f * grit) * pit;
            setPixel(t, x, y, Color(engine::Vec3(base) * k, 1));
        }
    return t;
}

}  // namespace assets
