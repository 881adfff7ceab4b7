#pragma once
// Sound through SDL_mixer. Every sound source gets a group of mixer channels of its own, so one source's
// overlapping one-shots steal only from each other. Without an audio device the run is silent, with one
// warning on standard error, and playing does nothing.

#include <map>
#include <memory>
#include <vector>

#include "engine/runtime.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlAudio : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool open() const { return open_; }
    void play(const SoundClip& clip, const GameObject& source, float volume) override;
    void setPaused(bool paused) override;

    static constexpr int kChannelsPerSource = 4;

private:
    Mix_Chunk* chunk(const SoundClip& clip);
    int group(const GameObject& source);

    bool open_ = false;
    int frequency_ = 0;
    unsigned short format_ = 0;
    int channels_ = 0;
    struct Converted {
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<const SoundClip*, std::unique_ptr<Converted>> chunks_;
    std::map<const GameObject*, int> groups_;
};

}  // namespace engine::sdl
