#pragma once
// One run of the game: the scene, its content, input, time, sound, the store and the device services.
// Game code reaches the run through the free functions below; a test makes a fresh Runtime per test.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/store.h"

namespace engine {

// Measures a text in pixels; the desktop backend gives the real font's metrics.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Vec2 measure(const std::string& text, int fontSize) const;  // a rough fallback
};

// Draws text into pictures of the sizes it measures, for content such as button labels; the desktop
// backend draws with the real font. Content is made once per process, so every run of a process should
// be given the same one.
class TextRasterizer : public TextMeasurer {
public:
    // White glyphs, coverage in alpha, every line aligned within the widest. The fallback draws nothing:
    // an empty picture.
    virtual Texture rasterize(const std::string& text, int fontSize, TextAlignment alignment) const;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const SoundClip& clip, const GameObject& source, float volume) = 0;
    virtual void setPaused(bool /*paused*/) {}  // what plays holds still while the game is away
};

struct RayHit {
    GameObject* object = nullptr;
    Vec3 point{0, 0, 0};
    float distance = 0;
};

struct SoundPlayed {
    std::string clip;
    std::string source;
    long frame;
};

struct Vibration {
    int ms;
    long frame;
};

struct RuntimeConfig {
    int screenWidth = 1280;
    int screenHeight = 768;
    std::uint32_t seed = 1;
    std::string storePath;         // empty: in memory
    std::string language;          // empty: ask the platform
    std::string decimalSeparator;  // empty: ask the platform
    // Every game class with shared statics, by its initialiser: the run calls them all before anything
    // else, and a behaviour whose class has one must be among them.
    std::vector<ClassInitialiser> classInits;
};

class Runtime {
public:
    explicit Runtime(RuntimeConfig config = {}, std::unique_ptr<PlatformBackend> platform = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Scene& scene() { return scene_; }
    Resources& resources() { return resources_; }
    Input& input() { return input_; }
    KeyValueStore& store() { return *store_; }
    Random& random() { return random_; }
    PlatformBackend& platformBackend() { return *platform_; }
    LocalAdService& ads() { return *ads_; }
    void setAudio(AudioBackend* audio) { audio_ = audio; }
    AudioBackend* audio() const { return audio_; }
    void setTextMeasurer(const TextMeasurer* m) { measurer_ = m ? m : &fallbackMeasurer_; }
    const TextMeasurer& textMeasurer() const { return *measurer_; }
    void setTextRasterizer(const TextRasterizer* r) { rasterizer_ = r ? r : &fallbackRasterizer_; }
    const TextRasterizer& textRasterizer() const { return *rasterizer_; }

    // Creation steps (then the store's first commit), then start-up steps.
    void start();
    // One frame: input, presses and releases, every frame step, the store's commit.
    void frame(float dt);

    float deltaTime() const { return dt_; }
    float time() const { return time_; }
    long frameCount() const { return frame_; }
    int screenWidth() const { return config_.screenWidth; }
    int screenHeight() const { return config_.screenHeight; }
    const std::string& languageName() const { return language_; }
    const std::string& decimalSeparator() const { return decimalSeparator_; }

    // Screen elements in pixels; nullopt for an object without one. An object may carry a picture and a
    // text; screenRect gives the picture's rectangle when there is one.
    std::optional<Rect> pictureRect(const GameObject& o) const;
    std::optional<Rect> textRect(const GameObject& o) const;
    std::optional<Rect> screenRect(const GameObject& o) const;
    // The front-most enabled element under the pixel that takes presses: one whose object has a behaviour
    // with a press or release handler, or whose picture catches presses.
    GameObject* elementAt(Vec2 pixels) const;

    bool raycast(const Vec3& origin, const Vec3& direction, float length, RayHit& hit) const;

    void playOneShot(const GameObject& source, SoundClip* clip, float volume);
    void openUrl(const std::string& url);
    void quit();
    void vibrate(int ms);

    // What the run did, kept only while a reader has asked for it (the headless runner, tests), so a
    // long session keeps nothing; the advertising calls follow the same switch. A reader may clear what
    // it has read.
    void setRecording(bool on);
    std::vector<SoundPlayed> sounds;
    std::vector<std::string> opened;
    std::vector<Vibration> vibrations;
    bool quitRequested = false;

private:
    void runSteps(bool frameStep);
    void routePointer();

    RuntimeConfig config_;
    Scene scene_{config_.classInits};
    Resources resources_;
    Input input_;
    Random random_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<PlatformBackend> platform_;
    std::unique_ptr<LocalAdService> ads_;  // stopped first: its thread may call into a behaviour
    AudioBackend* audio_ = nullptr;
    TextMeasurer fallbackMeasurer_;
    const TextMeasurer* measurer_ = &fallbackMeasurer_;
    TextRasterizer fallbackRasterizer_;
    const TextRasterizer* rasterizer_ = &fallbackRasterizer_;
    std::string language_;
    std::string decimalSeparator_;
    GameObject* pressed_ = nullptr;
    float dt_ = 0;
    float time_ = 0;
    long frame_ = 0;
    bool started_ = false;
    bool recording_ = false;
};

// The run in progress.
Runtime& runtime();
bool hasRuntime();

inline float deltaTime() { return runtime().deltaTime(); }
inline int screenWidth() { return runtime().screenWidth(); }
inline int screenHeight() { return runtime().screenHeight(); }
inline const Input& input() { return runtime().input(); }
inline Random& random() { return runtime().random(); }
inline KeyValueStore& store() { return runtime().store(); }
inline const std::string& systemLanguage() { return runtime().languageName(); }
// Read once when the run begins, as the language is.
inline const std::string& decimalSeparator() { return runtime().decimalSeparator(); }
inline void openUrl(const std::string& url) { runtime().openUrl(url); }
inline void quitApplication() { runtime().quit(); }
inline void vibrate(int ms) { runtime().vibrate(ms); }
inline AdService& ads() { return runtime().ads(); }
inline const TextRasterizer& textRasterizer() { return runtime().textRasterizer(); }
inline bool raycast(const Vec3& origin, const Vec3& dir, float length, RayHit& hit) {
    return runtime().raycast(origin, dir, length, hit);
}

}  // namespace engine
