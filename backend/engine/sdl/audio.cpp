#include "engine/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

extern "C" {
// ALSA's error handler, variadic as its library calls it.
typedef void (*AlsaErrorHandler)(const char* file, int line, const char* function, int err, const char* fmt, ...);
static void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}

namespace engine::sdl {

namespace {
// ALSA's library prints every step of a failed search for a device on standard error itself (eight lines
// on a machine without a sound card) before SDL can say it in one. While the device is opened its
// handler is quieted, and given back after so later faults still show. The library is reached at run time,
// as a build of SDL may load it itself: where it is missing there is nothing to quiet.
class QuietAlsa {
public:
    QuietAlsa() {
        library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(ignoreAlsaError);
    }
    ~QuietAlsa() {
        if (setHandler_) setHandler_(nullptr);  // the library's own, which prints
        if (library_) dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using SetHandler = int (*)(AlsaErrorHandler);
    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};
}  // namespace

SdlAudio::SdlAudio() {
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "pistol-range: no audio device (%s); playing without sound\n", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "pistol-range: no audio device (%s); playing without sound\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(0);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const SoundClip& clip) {
    auto& slot = chunks_[&clip];
    if (slot) return slot->chunk;
    slot = std::make_unique<Converted>();
    if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate, format_, static_cast<Uint8>(channels_), frequency_) <
        0)
        return nullptr;
    const size_t inBytes = clip.samples.size() * sizeof(float);
    cvt.len = static_cast<int>(inBytes);
    slot->bytes.resize(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(slot->bytes.data(), clip.samples.data(), inBytes);
    cvt.buf = slot->bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    slot->bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    slot->chunk = Mix_QuickLoad_RAW(slot->bytes.data(), static_cast<Uint32>(slot->bytes.size()));
    return slot->chunk;
}

int SdlAudio::group(const GameObject& source) {
    auto it = groups_.find(&source);
    if (it != groups_.end()) return it->second;
    int tag = static_cast<int>(groups_.size()) + 1;
    int first = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(first + kChannelsPerSource);
    Mix_GroupChannels(first, first + kChannelsPerSource - 1, tag);
    groups_.emplace(&source, tag);
    return tag;
}

void SdlAudio::play(const SoundClip& clip, const GameObject& source, float volume) {
    if (!open_) return;
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    int tag = group(source);
    int channel = Mix_GroupAvailable(tag);
    if (channel < 0) {
        channel = Mix_GroupOldest(tag);
        if (channel >= 0) Mix_HaltChannel(channel);
    }
    if (channel < 0) return;
    float sourceVolume = source.sound ? source.sound->volume : 1.0f;
    float v = std::clamp(volume * sourceVolume, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
    Mix_PlayChannel(channel, c, 0);
}

void SdlAudio::setPaused(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace engine::sdl
