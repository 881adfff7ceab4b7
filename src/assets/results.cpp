#include "assets/results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "assets/cache.h"
#include "assets/sounds.h"
#include "assets/textures.h"

namespace assets {

namespace {

constexpr int kWidth = 858;  // twice the panel's authored 429 x 83, sharp on larger screens
constexpr int kHeight = 166;
constexpr int kSprite = 144;
constexpr int kSpacing = 160;  // between star centres
constexpr float kOuter = 66.0f;
constexpr float kInner = kOuter * 0.382f;  // the regular five-pointed star

float segmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 ab = b - a;
    const float h = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * h);
}

// Signed distance to a star's outline, negative inside.
struct Star {
    std::array<engine::Vec2, 10> corners;

    Star(engine::Vec2 center, float outer, float inner) {
        for (size_t i = 0; i < corners.size(); ++i) {
            const float a = glm::radians(90.0f + 36.0f * static_cast<float>(i));
            const float r = i % 2 ? inner : outer;
            corners[i] = center + engine::Vec2(std::cos(a), std::sin(a)) * r;
        }
    }

    float distance(engine::Vec2 p) const {
        float d = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const engine::Vec2 a = corners[i], b = corners[j];
            d = std::min(d, segmentDistance(p, a, b));
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -d : d;
    }
};

// One star with a rim: the body shades from `low` at the bottom to `high` at the top.
Texture starSprite(Color low, Color high, Color rim) {
    Texture t = canvas("star", kSprite, kSprite);
    const engine::Vec2 center{kSprite * 0.5f, kSprite * 0.5f - 4.0f};
    const Star star(center, kOuter, kInner);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const engine::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = star.distance(p);
            const float body = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (body <= 0) continue;
            const float up = std::clamp((p.y - center.y + kOuter) / (2 * kOuter), 0.0f, 1.0f);
            blendPixel(t, x, y, low + (high - low) * up, body);
            blendPixel(t, x, y, rim, std::clamp(2.5f - std::fabs(d + 2.0f), 0.0f, 1.0f));
        }
    return t;
}

// A dark plate with a gold frame and five stars, all of them drawn from `sprite`.
Texture fiveStars(const Texture& sprite) {
    Texture t = canvas("", kWidth, kHeight);
    fillRoundedRect(t, 0, 0, kWidth, kHeight, 24, {0.08f, 0.09f, 0.11f, 0.85f});
    strokeRoundedRect(t, 0, 0, kWidth, kHeight, 24, 4, {0.95f, 0.80f, 0.35f, 0.95f});
    for (int i = 0; i < 5; ++i) blit(t, sprite, kWidth / 2 + (i - 2) * kSpacing - kSprite / 2, (kHeight - kSprite) / 2);
    return t;
}

// The first `gold` stars from the lit picture, the rest from the unlit one, split in the gaps between stars.
Texture starPicture(int gold, const Texture& lit, const Texture& unlit) {
    Texture t = unlit;
    const int split = kWidth / 2 + (gold - 2) * kSpacing - kSpacing / 2;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < std::min(split, kWidth); ++x) {
            const size_t i = static_cast<size_t>(y) * kWidth + static_cast<size_t>(x);
            t.pixels[i] = lit.pixels[i];
        }
    return t;
}

}  // namespace

ResultsLook resultsLook(engine::Resources& r) {
    // The same pixels in every run: drawn once per process, copied into each run's resources.
    static const std::array<Texture, 6> pictures = [] {
        const Texture lit =
            fiveStars(starSprite({0.95f, 0.62f, 0.08f, 1}, {1.0f, 0.90f, 0.45f, 1}, {0.55f, 0.33f, 0.04f, 1}));
        const Texture unlit =
            fiveStars(starSprite({0.20f, 0.21f, 0.24f, 1}, {0.32f, 0.33f, 0.36f, 1}, {0.55f, 0.50f, 0.38f, 1}));
        std::array<Texture, 6> all;
        for (int i = 0; i < 6; ++i) all[static_cast<size_t>(i)] = starPicture(i, lit, unlit);
        return all;
    }();
    ResultsLook look;
    for (size_t i = 0; i < pictures.size(); ++i)
        look.stars[i] = cachedTexture(r, "results_star_" + std::to_string(i), [i] { return pictures[i]; });
    look.click = cachedClip(r, "results_click", [] { return clickSound("results_click", 0.8f); });
    return look;
}

}  // namespace assets
