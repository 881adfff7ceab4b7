// The cans' and candles' content: soft flame pictures that differ along the cycle, a can's clank.
#include "assets/range_cans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "assets/textures.h"

namespace {

float peak(const engine::SoundClip& c) {
    float m = 0;
    for (float s : c.samples) m = std::max(m, std::fabs(s));
    return m;
}

}  // namespace

// Each flame picture is a soft shape on a clear ground: clear along the rim, so it does not bleed where the
// picture repeats, with every shade of alpha between; no two pictures of the cycle alike.
TEST(CansAndCandles, FlamePicturesAreSoftAndDifferAlongTheCycle) {
    engine::Resources r;
    std::set<std::vector<std::uint32_t>> distinct;
    for (int f = 1; f <= assets::kFlameFrames; ++f) {
        const engine::Texture& t = *assets::flameTexture(r, f);
        distinct.insert(t.pixels);
        int soft = 0, solid = 0;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x) {
                const float a = assets::pixel(t, x, y).a;
                if (x == 0 || y == 0 || x == t.width - 1 || y == t.height - 1) {
                    EXPECT_EQ(a, 0.0f) << f;
                }
                soft += a > 0.05f && a < 0.6f;
                solid += a >= 0.6f;
            }
        EXPECT_GT(solid, 50) << f;
        EXPECT_GT(soft, solid) << f;  // the glow and the fading rim
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(assets::kFlameFrames));
    EXPECT_EQ(assets::flameTexture(r, 3), assets::flameTexture(r, 3));
}

TEST(CansAndCandles, TheCanClankIsAudibleBoundedAndShort) {
    engine::Resources r;
    const engine::SoundClip& c = *assets::canClip(r);
    EXPECT_EQ(c.name, "banka");
    EXPECT_GT(peak(c), 0.5f);
    EXPECT_LE(peak(c), 1.0f);
    EXPECT_LT(c.samples.size(), static_cast<size_t>(c.sampleRate));
}
