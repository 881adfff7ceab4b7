// Sound never stops the game: without a device the run is silent with one warning.
#include "engine/sdl/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "assets/sounds.h"
#include "support/program.h"

namespace {
// Sets an environment variable for one test and puts the old value back.
struct Env {
    // The old value is copied before setenv, which may invalidate the pointer getenv returned. The
    // flag had_ tells a variable that was unset from one set to an empty string, so the destructor
    // knows whether to restore or remove it.
    Env(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~Env() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }
    // Kept as a pointer, not a copy, so the name must outlive this object; the tests pass
    // literals.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

void playSome(engine::sdl::SdlAudio& audio) {
    engine::GameObject a("a"), b("b");
    a.addSound();
    engine::SoundClip shot = assets::shotSound("vistrel"), empty;
    // Odd turns play on a and even ones on b, so each source gets one and a half times its channel
    // count in quick succession. Only a was given a sound beforehand.
    for (int i = 0; i < 3 * engine::sdl::SdlAudio::kChannelsPerSource; ++i) audio.play(shot, i % 2 ? a : b, 0.7f);
    audio.play(empty, a, 1.0f);
    audio.play(shot, a, 5.0f);  // a volume past full is held at full
}
}  // namespace

TEST(Audio, TheDummyDevicePlaysOverlappingShotsPerSource) {
    Env driver("SDL_AUDIODRIVER", "dummy");
    // Declared after the variable's guard, so the audio is destroyed before the old driver setting
    // returns.
    engine::sdl::SdlAudio audio;
    EXPECT_TRUE(audio.open());
    playSome(audio);
}

TEST(Audio, AMissingDriverMeansSilenceWithOneWarning) {
    Env driver("SDL_AUDIODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    {
        engine::sdl::SdlAudio audio;
        EXPECT_FALSE(audio.open());
        playSome(audio);
    }
    std::string err = testing::internal::GetCapturedStderr();
    // The first and last finds agree for one warning and also for none, so the next line proves
    // there is one.
    EXPECT_EQ(err.find("no audio device"), err.rfind("no audio device")) << err;
    EXPECT_NE(err.find("no audio device"), std::string::npos) << err;
}

TEST(Audio, TheWindowedGameRunsWithoutAnAudioDevice) {
    Env driver("SDL_AUDIODRIVER", "no-such-driver");
    auto d = testing_support::freshDir("silent");
    auto r = testing_support::runProgram({"--frames", "5", "--data-dir", d.string(), "--size", "320x192"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("no audio device"), r.err.rfind("no audio device")) << r.err;
}
