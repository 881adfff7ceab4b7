#include "assets/range_cans.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/cache.h"
#include "assets/meshes.h"
#include "assets/sounds.h"
#include "assets/textures.h"

namespace assets {

using engine::Color;
using engine::Vec3;

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kTinWidth = 128;  // around the can
constexpr int kTinHeight = 64;  // along it
constexpr int kRimRows = 5;
constexpr int kFlamePixelsX = 64;
constexpr int kFlamePixelsY = 128;

float smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

struct TinColors {
    Color base, band, mark;
};

const TinColors kTins[kCanCount] = {
    {{0.78f, 0.10f, 0.09f, 1}, {0.96f, 0.94f, 0.90f, 1}, {0.95f, 0.78f, 0.18f, 1}},  // red
    {{0.10f, 0.45f, 0.20f, 1}, {0.92f, 0.90f, 0.80f, 1}, {0.85f, 0.15f, 0.12f, 1}},  // green
    {{0.12f, 0.25f, 0.62f, 1}, {0.90f, 0.92f, 0.95f, 1}, {0.95f, 0.85f, 0.25f, 1}},  // blue
    {{0.92f, 0.72f, 0.10f, 1}, {0.20f, 0.12f, 0.08f, 1}, {0.80f, 0.12f, 0.10f, 1}},  // yellow
};

engine::Texture tin(int can) {
    const TinColors& c = kTins[can - 1];
    engine::Texture t = canvas("banka" + std::to_string(can), kTinWidth, kTinHeight, c.base);
    // Bare, brushed metal at both ends, brighter on the seams.
    for (float y : {0.0f, static_cast<float>(kTinHeight - kRimRows)}) {
        fillRect(t, 0, y, kTinWidth, kRimRows, {0.74f, 0.75f, 0.77f, 1});
        fillRect(t, 0, y + 2, kTinWidth, 1, {0.92f, 0.93f, 0.95f, 1});
    }
    const float mid = kTinHeight * 0.5f;
    fillRect(t, 0, mid - 8, kTinWidth, 16, c.band);
    fillRect(t, 0, mid - 2, kTinWidth, 4, c.mark);
    // Two emblems, so one of them faces the shooter however the can is turned.
    for (float x : {kTinWidth * 0.25f, kTinWidth * 0.75f}) {
        fillCircle(t, x, mid, 13, c.band);
        fillCircle(t, x, mid, 10, c.mark);
        fillCircle(t, x, mid, 5, c.base);
    }
    modulateNoise(t, 0.05f, 16, 2, 70 + static_cast<std::uint32_t>(can));  // a worn print
    return t;
}

// One picture of the flame's cycle. The flame is a teardrop rooted on the wick, its tip swaying and its
// length breathing a little from picture to picture; white-hot inside, orange at the rim, blue at the root.
engine::Texture flame(int frame) {
    engine::Texture t = canvas("svecha" + std::to_string(frame), kFlamePixelsX, kFlamePixelsY);
    const float a = 2 * kPi * static_cast<float>(frame - 1) / kFlameFrames;
    const float sway = 0.16f * std::sin(a) + 0.05f * std::sin(2 * a + 1.3f);
    const float length = 0.74f + 0.07f * std::sin(a + 0.7f) + 0.03f * std::cos(3 * a);
    const float width = 0.5f + 0.04f * std::cos(a + 2.1f);
    const float glowX = 0.5f + sway * 0.25f, glowY = kFlameBase + length * 0.32f;
    for (int py = 0; py < kFlamePixelsY; ++py)
        for (int px = 0; px < kFlamePixelsX; ++px) {
            const float u = (static_cast<float>(px) + 0.5f) / kFlamePixelsX;
            const float v = (static_cast<float>(py) + 0.5f) / kFlamePixelsY;
            // Along the flame, 0 at the root and 1 at the tip; across it, in half-widths from its axis.
            const float s = (v - kFlameBase) / length;
            float body = 0, core = 0;
            if (s > -0.08f && s < 1.0f) {
                const float sc = std::max(s, 0.0f);
                const float axis = 0.5f + sway * sc * sc;
                const float half = width * 0.5f * 1.64f * std::pow(sc + 0.02f, 0.42f) * std::pow(1 - sc, 0.95f);
                const float across = std::fabs(u - axis) / std::max(half, 1e-3f);
                body = (1 - smooth(0.55f, 1.0f, across)) * smooth(-0.08f, 0.05f, s);
                core = (1 - smooth(0.15f, 0.6f, across)) * smooth(0.02f, 0.12f, s) * (1 - smooth(0.35f, 0.7f, s));
            }
            // The root burns blue and thin; the tip cools to a deep orange and thins out.
            const float root = 1 - smooth(0.0f, 0.2f, s);
            Color c = glm::mix(Color(1.0f, 0.55f, 0.12f, 1), Color(1.0f, 0.84f, 0.42f, 1), smooth(0.95f, 0.3f, s));
            c = glm::mix(c, Color(1.0f, 0.98f, 0.88f, 1), core);
            c = glm::mix(c, Color(0.35f, 0.5f, 1.0f, 1), root * 0.7f * (1 - core));
            float alpha = body * (0.95f - 0.35f * smooth(0.6f, 1.0f, s)) * (1 - 0.45f * root);
            // The glow: faint warm light around the flame.
            const float gx = (u - glowX) / 0.5f, gy = (v - glowY) / 0.4f;
            const float glow = 0.3f * std::exp(-3.0f * (gx * gx + gy * gy));
            if (glow > alpha) {
                const float k = (glow - alpha) / glow;
                c = glm::mix(c, Color(1.0f, 0.62f, 0.25f, 1), k);
                alpha = glow;
            }
            // The rim stays clear, so the picture does not bleed where it repeats.
            if (px == 0 || py == 0 || px == kFlamePixelsX - 1 || py == kFlamePixelsY - 1) alpha = 0;
            c.a = std::clamp(alpha, 0.0f, 1.0f);
            setPixel(t, px, py, c);
        }
    return t;
}
}  // namespace

engine::Texture* canTexture(engine::Resources& r, int can) {
    can = std::clamp(can, 1, kCanCount);
    return cachedTexture(r, "banka" + std::to_string(can), [can] { return tin(can); });
}

engine::Mesh* canMesh(engine::Resources& r) {
    return cachedMesh(r, "banka", [] {
        engine::Mesh tube = cylinder("banka", kCanRadius, kCanHeight, 28);
        // The lids show the bare metal of the tin's top rows, one spot of it, so no blur of the print
        // reaches them.
        const float lid = 1.0f - 2.5f / kTinHeight;
        for (engine::Vertex& v : tube.vertices)
            if (std::fabs(v.normal.y) > 0.5f) v.uv = {0.5f, lid};
        engine::Mesh m;
        m.name = "banka";
        append(m, tube, place({0, 0, 0}, {90, 0, 0}));  // from standing along y to standing along z
        return m;
    });
}

SolidModel canStand(engine::Resources& r) {
    return cachedSolid(r, "bankaStoika", [] {
        Solid m;
        const float post = kCanPlateTop - 0.012f - kCanPostBottom;
        m.box({0, 0, kCanPostBottom + post * 0.5f}, {kCanPostSide, kCanPostSide, post});
        m.cylinder({0, 0, kCanPlateTop - 0.006f}, kCanRadius + 0.012f, 0.012f, {90, 0, 0});  // the plate
        return m;
    });
}

engine::SoundClip* canClip(engine::Resources& r) {
    return cachedClip(r, "banka", [] {
        // Thin tin rings high and dies fast; each landing is a knock with a short ring, the later ones
        // softer as the can rocks still on its plate.
        SoundBuilder b(0.45f, 17);
        const float at[] = {0.0f, 0.085f, 0.15f, 0.19f};
        const float loud[] = {1.0f, 0.55f, 0.3f, 0.18f};
        for (int i = 0; i < 4; ++i) {
            const float k = loud[i], p = 1.0f + 0.04f * static_cast<float>(i);
            b.noise(at[i], 0.012f, 0.7f * k, 0.003f, 7000, 600)
                .modes(at[i], 0.25f,
                       {{520 * p, 0.35f * k, 0.03f},
                        {1370 * p, 0.3f * k, 0.045f},
                        {2290 * p, 0.22f * k, 0.035f},
                        {3710 * p, 0.12f * k, 0.02f},
                        {5230 * p, 0.06f * k, 0.012f}});
        }
        return b.echo(0.06f, 0.15f, 2).fadeOut(0.05f).normalize(0.75f).build("banka");
    });
}

SolidModel candleStand(engine::Resources& r) {
    return cachedSolid(r, "svechaStoika", [] {
        Solid m;
        const float dish = kCandleTop - kCandleLength;
        const float post = dish - kCandlePostBottom;
        m.cylinder({0, kCandlePostBottom + post * 0.5f, 0}, 0.018f, post, {0, 0, 0}, 14);
        m.cylinder({0, dish - 0.007f, 0}, 0.05f, 0.014f);  // the dish
        return m;
    });
}

SolidModel candle(engine::Resources& r) {
    return cachedSolid(r, "svecha", [] {
        Solid m;
        m.cylinder({0, -kCandleLength * 0.5f, 0}, kCandleRadius, kCandleLength, {0, 0, 0}, 20);
        return m;
    });
}

engine::Texture* flameTexture(engine::Resources& r, int frame) {
    frame = std::clamp(frame, 1, kFlameFrames);
    return cachedTexture(r, "svecha" + std::to_string(frame), [frame] { return flame(frame); });
}

engine::Mesh* flameMesh(engine::Resources& r) {
    return cachedMesh(r, "plamya", [] { return quad("plamya", kFlameWidth, kFlameHeight); });
}

}  // namespace assets
