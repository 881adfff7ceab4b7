/*
 * Synthesizes sound effects as mono sample buffers. A SoundBuilder starts silent; noise, tone and
 * modes add layers into it, the filters, echo, fade and normalize rework what is there so far, and
 * build copies out a clip. Order therefore matters: the recipes at the end layer first, then echo,
 * fade and normalize. Noise comes from a seeded generator, so the same seed and calls give the
 * same sound.
 */
#include "assets/sounds.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {
constexpr float kTwoPi = 6.28318530718f;

// Coefficient of a one-pole low-pass at `hz`.
float onePole(float hz, int rate) { return 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(rate)); }
}  // namespace

// A negative length gives an empty buffer and the rate is at least 1. Seed 0 becomes 1 because the
// generator's shifts and xors would never leave zero.
SoundBuilder::SoundBuilder(float seconds, std::uint32_t seed, int sampleRate)
    : samples_(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(std::max(1, sampleRate)))),
      rate_(std::max(1, sampleRate)),
      state_(seed ? seed : 1) {}

// A 32-bit xorshift step; the low 24 bits are scaled to about -1 to 1.
float SoundBuilder::random() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFFu) / static_cast<float>(0x7FFFFF) - 1.0f;
}

// Clamped to the buffer, so a layer running past the end is cut short and one starting beyond it
// adds nothing.
size_t SoundBuilder::index(float seconds) const {
    return std::min(samples_.size(), static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(rate_)));
}

// Keeps the band between highHz and lowHz: lowHz is the low-pass cutoff, the upper limit, and
// highHz the high-pass one. Zero turns either filter off. After `decay` seconds the level is down
// to about 0.37; a decay of zero holds it steady.
SoundBuilder& SoundBuilder::noise(float start, float length, float amp, float decay, float lowHz, float highHz) {
    size_t a = index(start), b = index(start + length);
    float lp = lowHz > 0 ? onePole(lowHz, rate_) : 1.0f, hp = highHz > 0 ? onePole(highHz, rate_) : 0.0f;
    float low = 0, slow = 0;
    for (size_t i = a; i < b; ++i) {
        float t = static_cast<float>(i - a) / static_cast<float>(rate_);
        low += (random() - low) * lp;
        slow += (low - slow) * hp;
        samples_[i] += (low - slow) * amp * (decay > 0 ? std::exp(-t / decay) : 1.0f);
    }
    return *this;
}

SoundBuilder& SoundBuilder::tone(float start, float length, float fromHz, float toHz, float amp, float decay) {
    size_t a = index(start), b = index(start + length);
    float phase = 0;
    float ratio = fromHz > 0 && toHz > 0 ? std::log(toHz / fromHz) : 0.0f;
    for (size_t i = a; i < b; ++i) {
        float t = static_cast<float>(i - a) / static_cast<float>(rate_);
        float k = length > 0 ? t / length : 0.0f;
        // Glides by equal ratios, as pitch is heard: from 3400 to 1300 Hz the halfway point is
        // about 2102. If either end is not positive, the tone stays at fromHz.
        float hz = fromHz * std::exp(ratio * k);
        // Summing the phase step by step keeps the wave continuous while the frequency moves.
        phase += kTwoPi * hz / static_cast<float>(rate_);
        samples_[i] += std::sin(phase) * amp * (decay > 0 ? std::exp(-t / decay) : 1.0f);
    }
    return *this;
}

SoundBuilder& SoundBuilder::modes(float start, float length, std::initializer_list<Mode> partials) {
    for (const Mode& m : partials) tone(start, length, m.hz, m.hz, m.amplitude, m.decay);
    return *this;
}

SoundBuilder& SoundBuilder::lowpass(float hz) {
    float k = onePole(hz, rate_), y = 0;
    for (float& s : samples_) s = y += (s - y) * k;
    return *this;
}

// Subtracts a running low-pass from the signal, leaving what lies above the cutoff.
SoundBuilder& SoundBuilder::highpass(float hz) {
    float k = onePole(hz, rate_), y = 0;
    for (float& s : samples_) {
        y += (s - y) * k;
        s -= y;
    }
    return *this;
}

SoundBuilder& SoundBuilder::echo(float delay, float gain, int repeats) {
    size_t d = std::max<size_t>(1, static_cast<size_t>(delay * static_cast<float>(rate_)));
    // Repeats are taken from this copy, so they do not echo one another: gain 0.25 gives 0.25,
    // then 0.0625. The buffer does not grow, and repeats beyond its end are lost.
    std::vector<float> dry = samples_;
    float g = gain;
    for (int r = 1; r <= repeats; ++r, g *= gain)
        for (size_t i = 0; i + d * static_cast<size_t>(r) < samples_.size(); ++i)
            samples_[i + d * static_cast<size_t>(r)] += dry[i] * g;
    return *this;
}

SoundBuilder& SoundBuilder::fadeOut(float length) {
    size_t n = std::min(samples_.size(), static_cast<size_t>(length * static_cast<float>(rate_)));
    // Counts back from the last sample, which becomes exactly 0, so the clip ends without a click.
    for (size_t i = 0; i < n; ++i) samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    return *this;
}

SoundBuilder& SoundBuilder::normalize(float peak) {
    float m = 0;
    for (float s : samples_) m = std::max(m, std::fabs(s));
    // A silent buffer has no peak to divide by and is left as it is.
    if (m > 0)
        for (float& s : samples_) s *= peak / m;
    return *this;
}

engine::SoundClip SoundBuilder::build(const std::string& name) const {
    engine::SoundClip c;
    c.name = name;
    c.sampleRate = rate_;
    c.samples = samples_;
    // Limits the copy only; the builder's own samples stay untouched.
    for (float& s : c.samples) s = std::clamp(s, -1.0f, 1.0f);
    return c;
}

engine::SoundClip shotSound(const std::string& name, const ShotVoice& v) {
    // Leaves room for the tail and, in proportion to its strength, the echo: tail 0.4 and echo 0.5
    // make 0.72 s.
    SoundBuilder b(0.12f + v.tail + v.echo * 0.4f, v.seed);
    b.noise(0, 0.012f, 1.0f, 0.004f, 0, v.crackHz * 0.3f)         // the crack
        .noise(0, 0.25f, 0.6f, 0.035f, v.crackHz)                 // the blast
        .tone(0, 0.3f, v.boomHz * 1.8f, v.boomHz, v.boom, 0.06f)  // the boom
        .noise(0.01f, v.tail, 0.22f, v.tail * 0.35f, 1800, 120);  // the range's reverberation
    if (v.echo > 0) b.echo(0.09f, v.echo, 2);
    return b.fadeOut(0.05f).normalize(0.95f).build(name);
}

engine::SoundClip clickSound(const std::string& name, float pitch) {
    // Pitch scales the frequencies but not the timing; the floor keeps them above zero.
    pitch = std::max(0.1f, pitch);
    SoundBuilder b(0.06f, 3);
    b.noise(0, 0.004f, 0.9f, 0.0012f, 0, 1500 * pitch)
        .modes(0, 0.05f, {{2100 * pitch, 0.35f, 0.006f}, {3900 * pitch, 0.2f, 0.004f}})
        .noise(0.018f, 0.004f, 0.4f, 0.001f, 0, 2000 * pitch);  // the latch
    return b.fadeOut(0.01f).normalize(0.8f).build(name);
}

engine::SoundClip ricochetSound(const std::string& name, std::uint32_t seed) {
    SoundBuilder b(0.7f, seed);
    // The two whines start 120 Hz apart and end 60 apart, so their beating slows as they fall.
    b.noise(0, 0.03f, 0.8f, 0.008f, 6000, 400)         // the strike
        .tone(0.01f, 0.55f, 3400, 1300, 0.45f, 0.22f)  // the whine of the spinning bullet
        .tone(0.01f, 0.55f, 3520, 1360, 0.2f, 0.18f)   // beating against it
        .noise(0.01f, 0.5f, 0.08f, 0.15f, 2500, 300);
    // The second echo would run to 0.72 s, past the clip's 0.7; the fade hides the cut.
    return b.echo(0.08f, 0.25f, 2).fadeOut(0.1f).normalize(0.8f).build(name);
}

}  // namespace assets
