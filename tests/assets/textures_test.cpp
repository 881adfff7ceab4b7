/*
 * Draws small pictures in memory and reads single pixels back to check colour packing, shape
 * edges, gradients, noise and the surface recipes. Coordinates start at the bottom left, and
 * drawing blends over what the canvas already holds, so the order of the calls within a test
 * matters.
 */
#include "assets/textures.h"

#include <gtest/gtest.h>

using assets::pixel;
using engine::Color;

TEST(Textures, PackingMatchesTheEngineByteOrder) {
    EXPECT_EQ(assets::packColor({1, 0, 0, 1}), 0xFF0000FFu);
    // Alpha is the top byte and red the lowest; 0.5 of 255 is 127.5, which rounds up to 0x80.
    EXPECT_EQ(assets::packColor({0, 0, 1, 0.5f}), 0x80FF0000u);
    Color c = assets::unpackColor(assets::packColor({0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_NEAR(c.g, 0.4f, 1.0f / 255);
}

TEST(Textures, ShapesCoverTheirAreaOnlyWithSoftEdges) {
    engine::Texture t = assets::canvas("t", 64, 64, {0, 0, 0, 1});
    // The ring runs from 10 to 20.5 pixels out from the centre: 15 is inside it, 25 beyond it, and
    // the pixel at 20 is cut by the outer edge.
    assets::fillRing(t, 32, 32, 10, 20.5f, {1, 1, 1, 1});
    EXPECT_EQ(pixel(t, 32, 32).r, 0);       // the hole
    EXPECT_EQ(pixel(t, 32 + 15, 32).r, 1);  // the ring
    EXPECT_EQ(pixel(t, 32, 32 + 25).r, 0);  // outside
    float edge = pixel(t, 32 + 20, 32).r;   // the pixel straddling the outer edge
    EXPECT_GT(edge, 0.2f);
    EXPECT_LT(edge, 0.8f);

    assets::fillRect(t, 0, 0, 8, 4, {0, 1, 0, 0.5f});
    EXPECT_NEAR(pixel(t, 2, 2).g, 0.5f, 0.01f);          // half over black
    EXPECT_EQ(pixel(t, 2, 6).g, 0);                      // row 0 is the bottom
    assets::fillCircle(t, 1000, 1000, 5, {1, 0, 0, 1});  // far outside: nothing, no fault
}

TEST(Textures, GradientsRunFromBottomToTop) {
    engine::Texture t = assets::canvas("g", 4, 11);
    assets::verticalGradient(t, {0, 0, 0, 1}, {1, 1, 1, 1});
    EXPECT_EQ(pixel(t, 0, 0).r, 0);
    // With 11 rows, row 5 lies exactly halfway: 5 / 10 = 0.5.
    EXPECT_NEAR(pixel(t, 0, 5).r, 0.5f, 0.01f);
    EXPECT_EQ(pixel(t, 3, 10).r, 1);
}

TEST(Textures, NoiseIsSeededAndTiles) {
    float a = assets::fractalNoise(0.3f, 0.7f, 8, 3, 42);
    EXPECT_EQ(a, assets::fractalNoise(0.3f, 0.7f, 8, 3, 42));
    EXPECT_NE(a, assets::fractalNoise(0.3f, 0.7f, 8, 3, 43));
    // Equal values at u = 0 and u = 1 let a picture repeat without a seam.
    EXPECT_NEAR(assets::fractalNoise(0.0f, 0.5f, 8, 3, 1), assets::fractalNoise(1.0f, 0.5f, 8, 3, 1), 1e-5f);
    for (float u = 0; u < 1; u += 0.05f) {
        float n = assets::fractalNoise(u, 1 - u, 5, 4, 9);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 1);
    }
}

TEST(Textures, SurfacesAreOpaqueAndVaried) {
    for (const engine::Texture& t :
         {assets::woodTexture("wood", 64, 64, {0.7f, 0.5f, 0.3f, 1}, {0.4f, 0.25f, 0.1f, 1}, 1),
          assets::concreteTexture("concrete", 64, 64, {0.5f, 0.5f, 0.5f, 1}, 2)}) {
        float lo = 1, hi = 0;
        for (std::uint32_t p : t.pixels) {
            Color c = assets::unpackColor(p);
            EXPECT_EQ(c.a, 1) << t.name;
            lo = std::min(lo, c.r);
            hi = std::max(hi, c.r);
        }
        // A flat fill would give a spread of 0 and fail here.
        EXPECT_GT(hi - lo, 0.1f) << t.name;
    }
}
