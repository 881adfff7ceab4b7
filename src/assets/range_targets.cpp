/*
 * Makes the paper target, its stand, the turning plates with their wheel and apron, and the
 * ricochet sound, each through a cache helper. The paper's picture is laid out in scene units and
 * converted by one scale, so the printed rings follow kRingRadii and kPaperSide. The wheel's parts
 * are stacked along -y behind the plates' plane.
 */
#include "assets/range_targets.h"

#include <cmath>
#include <string>

#include "assets/cache.h"
#include "assets/labels.h"
#include "assets/meshes.h"
#include "assets/sounds.h"
#include "assets/textures.h"

namespace assets {

using engine::Color;
using engine::Vec3;

namespace {
constexpr int kPaperPixels = 512;
// 512 / 0.6, about 853 pixels per unit: the 0.05 ring lies some 43 pixels from the centre.
constexpr float kPixelsPerUnit = kPaperPixels / kPaperSide;
const Color kPaper{0.93f, 0.91f, 0.84f, 1};
const Color kInk{0.06f, 0.06f, 0.07f, 1};
}  // namespace

engine::Texture* paperTargetTexture(engine::Resources& r) {
    return cachedTexture(r, "mishenBumaga", [] {
        engine::Texture t = canvas("mishenBumaga", kPaperPixels, kPaperPixels, kPaper);
        modulateNoise(t, 0.03f, 32, 2, 61);  // a little grain in the paper
        const float c = kPaperPixels * 0.5f;
        const float line = 0.008f * kPixelsPerUnit;
        // The eight, nine and ten are printed on black, their rings in white; the outer rings in black.
        fillCircle(t, c, c, kRingRadii[2] * kPixelsPerUnit, kInk);
        // The disc has to be down before the rings, or it would cover the white ones. Ring 2 lies
        // on the disc's edge and is black, so it widens the black by half a line.
        for (int i = 0; i < 5; ++i) {
            const float rad = kRingRadii[i] * kPixelsPerUnit;
            fillRing(t, c, c, rad - line * 0.5f, rad + line * 0.5f, i < 2 ? kPaper : kInk);
        }
        // Ring numbers to both sides, in the middle of their bands.
        LabelStyle numbers;
        numbers.fontSize = 18;
        numbers.background = {0, 0, 0, 0};
        numbers.borderWidth = 0;
        numbers.padding = 0;
        // Digit 9 - i goes between rings i and i + 1; the ten gets none. For the 9 the middle is
        // 0.075 units, 64 pixels, to either side of the centre, and the 8 and 11 taken off are
        // half the label's 16 by 22. The clear background keeps the label from covering the print.
        for (int i = 0; i < 4; ++i) {
            numbers.text = i < 2 ? kPaper : kInk;
            const std::string digit = std::to_string(9 - i);
            const engine::Texture n = drawLabel("nomer" + digit, digit, 16, 22, numbers);
            const float mid = (kRingRadii[i] + kRingRadii[i + 1]) * 0.5f * kPixelsPerUnit;
            for (float side : {-1.0f, 1.0f}) blit(t, n, static_cast<int>(c + side * mid - 8), static_cast<int>(c - 11));
        }
        return t;
    });
}

engine::Mesh* paperMesh(engine::Resources& r) {
    return cachedMesh(r, "mishenList", [] {
        engine::Mesh m;
        append(m, box("list", {kPaperSide, kPaperSide, kPaperThickness}), place({0, 0, kPaperThickness * 0.5f}));
        return m;
    });
}

SolidModel paperStand(engine::Resources& r) {
    return cachedSolid(r, "mishenStoika", [] {
        Solid m;
        m.box({0, 0, 0}, {0.04f, 1.35f, 0.03f});        // the post
        // The foot's underside is flush with the post's lower end: both are at y = -0.675.
        m.box({0, -0.655f, 0}, {0.34f, 0.04f, 0.22f});  // its foot
        return m;
    });
}

SolidModel plate(engine::Resources& r) {
    return cachedSolid(r, "plastina", [] {
        return Solid().cylinder({0, 0, 0}, kPlateRadius, kPlateThickness, {0, 0, 0}, 32);
    });
}

SolidModel plateWheel(engine::Resources& r, float wheelRadius, float axleLength) {
    return cachedSolid(r, "koleso", [&] {
        Solid m;
        // The hub spans y = -0.07 to -0.01, so its front just meets the back of a plate 0.02 thick
        // centred on y = 0.
        m.cylinder({0, -0.04f, 0}, kPlateHubRadius, 0.06f, {0, 0, 0}, 40);  // the hub
        for (int n = 0; n < 4; ++n) {
            const float a = 90.0f + 90.0f * static_cast<float>(n);
            const float rad = glm::radians(a);
            // Centred half a radius out, so each spoke runs from the axis to wheelRadius. The box
            // is long in x, and turning it by -a about y points it along (cos a, sin a) in x and
            // z, the direction of its middle.
            const Vec3 mid{0.5f * wheelRadius * std::cos(rad), -0.035f, 0.5f * wheelRadius * std::sin(rad)};
            m.box(mid, {wheelRadius, 0.02f, 0.035f}, {0, -a, 0});  // a spoke
        }
        // Starts at the hub's back face, y = -0.07, and runs axleLength away from the plates.
        m.cylinder({0, -0.07f - axleLength * 0.5f, 0}, 0.025f, axleLength, {0, 0, 0}, 12);  // the axle
        return m;
    });
}

SolidModel plateApron(engine::Resources& r, float width, float height) {
    return cachedSolid(r, "fartuk", [&] { return Solid().box({0, 0, 0}, {width, height, kPlateApronThickness}); });
}

engine::SoundClip* ricochetClip(engine::Resources& r) {
    return cachedClip(r, "rikoshet", [] { return ricochetSound("rikoshet"); });
}

}  // namespace assets
