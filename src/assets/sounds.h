#pragma once
// Sound synthesis. A SoundBuilder holds one mono clip under construction; every step adds to it or shapes
// what is there, so a new sound is a short recipe of steps (see shotSound, clickSound, ricochetSound).
// Noise is seeded: the same recipe always gives the same clip, and the game's random generator is untouched.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/resources.h"

namespace assets {

class SoundBuilder {
public:
    explicit SoundBuilder(float seconds, std::uint32_t seed = 1, int sampleRate = 44100);

    // White noise from `start` for `length` s, decaying exponentially (`decay`: seconds to fall to 1/e),
    // band-limited by one-pole filters when the corner frequencies are above 0.
    SoundBuilder& noise(float start, float length, float amplitude, float decay, float lowpassHz = 0,
                        float highpassHz = 0);
    // A sine sweeping exponentially from `fromHz` to `toHz`, decaying like noise().
    SoundBuilder& tone(float start, float length, float fromHz, float toHz, float amplitude, float decay);
    // Ringing partials, each its own frequency, amplitude and decay: metal, glass, casings.
    struct Mode {
        float hz, amplitude, decay;
    };
    SoundBuilder& modes(float start, float length, std::initializer_list<Mode> partials);
    // Whole-clip shaping.
    SoundBuilder& lowpass(float hz);
    SoundBuilder& highpass(float hz);
    SoundBuilder& echo(float delay, float gain, int repeats);  // a room's slap-back
    SoundBuilder& fadeOut(float length);
    SoundBuilder& normalize(float peak = 0.9f);

    engine::SoundClip build(const std::string& name) const;
    std::vector<float>& samples() { return samples_; }
    int sampleRate() const { return rate_; }

private:
    float random();  // -1..1
    size_t index(float seconds) const;

    std::vector<float> samples_;
    int rate_;
    std::uint32_t state_;
};

// A pistol shot: a sharp crack, a low boom and the range's reverberant tail. Calibres differ by voice.
struct ShotVoice {
    float crackHz = 3200;  // corner of the crack's noise
    float boomHz = 95;     // pitch of the muzzle boom
    float boom = 0.8f;     // boom against crack
    float tail = 0.55f;    // seconds of reverberation
    float echo = 0.3f;     // slap-back from the back wall
    std::uint32_t seed = 1;
};
engine::SoundClip shotSound(const std::string& name, const ShotVoice& voice = {});
// A short mechanical click (menu buttons, a hammer); pitch 1 is the button click.
engine::SoundClip clickSound(const std::string& name, float pitch = 1.0f);
// A bullet glancing off concrete: an impact and a falling whine.
engine::SoundClip ricochetSound(const std::string& name, std::uint32_t seed = 7);

}  // namespace assets
