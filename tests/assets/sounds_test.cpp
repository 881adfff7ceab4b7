/*
 * Builds clips from the sound recipes and judges them by numbers taken from their samples: the
 * highest absolute value, and the summed squares over a stretch of time. No sample is compared
 * with a stored recording, so a recipe may change as long as it stays loud enough, bounded, fading
 * and repeatable.
 */
#include "assets/sounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
float peak(const engine::SoundClip& c) {
    float m = 0;
    for (float s : c.samples) m = std::max(m, std::fabs(s));
    return m;
}
// The window is in seconds and its end is cut to the clip; one that starts past the end sums to 0.
float energy(const engine::SoundClip& c, float from, float to) {
    size_t a = static_cast<size_t>(from * static_cast<float>(c.sampleRate));
    size_t b = std::min(c.samples.size(), static_cast<size_t>(to * static_cast<float>(c.sampleRate)));
    double e = 0;
    for (size_t i = a; i < b; ++i) e += c.samples[i] * c.samples[i];
    return static_cast<float>(e);
}
}  // namespace

TEST(Sounds, FirstClipsAreAudibleBoundedAndDecay) {
    for (const engine::SoundClip& c :
         {assets::shotSound("vistrel"), assets::clickSound("click"), assets::ricochetSound("rikoshet")}) {
        ASSERT_FALSE(c.samples.empty()) << c.name;
        EXPECT_EQ(c.sampleRate, 44100);
        EXPECT_GT(peak(c), 0.5f) << c.name;
        EXPECT_LE(peak(c), 1.0f) << c.name;
        float len = static_cast<float>(c.samples.size()) / 44100.0f;
        EXPECT_GT(energy(c, 0, len * 0.25f), energy(c, len * 0.75f, len)) << c.name;
        EXPECT_LT(len, 1.5f) << c.name;
    }
}

TEST(Sounds, RecipesAreDeterministicAndVoicesDiffer) {
    // Only the names differ, so the samples may depend on neither the name nor an earlier call.
    EXPECT_EQ(assets::shotSound("a").samples, assets::shotSound("b").samples);
    assets::ShotVoice heavy;
    heavy.boomHz = 60;
    heavy.tail = 0.8f;
    EXPECT_NE(assets::shotSound("heavy", heavy).samples, assets::shotSound("light").samples);
}

TEST(Sounds, BuilderStepsStayInsideTheClip) {
    assets::SoundBuilder b(0.1f);
    b.noise(0.05f, 10, 1, 0).tone(-1, 0.5f, 440, 440, 1, 0).modes(0.09f, 1, {{1000, 1, 0.01f}});
    engine::SoundClip c = b.normalize(0.5f).build("x");
    // 0.1 s at 44100 samples a second is 4410, whatever the steps add.
    EXPECT_EQ(c.samples.size(), 4410u);
    EXPECT_NEAR(peak(c), 0.5f, 1e-4f);
}
