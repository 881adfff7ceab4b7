#pragma once
// Content the scene refers to: pictures, meshes and sound clips. Made once by src/assets and owned by
// the Resources store of a run; components hold plain pointers to them.

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

// RGBA8 pixels, row 0 at the bottom.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAABBGGRR, as bytes R, G, B, A in memory
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
};

// Mono float samples in -1..1.
struct SoundClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
};

// Owns every piece of content of a run, so pointers stay valid for the run's lifetime.
class Resources {
public:
    Resources() = default;
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    // While a batch is open, content may be finished on other threads: an item is added at once and
    // filled in by work handed to addToBatch. finishBatch waits for all of it and rethrows the first
    // failure; from then on content is made on the spot again.
    void openBatch() { batchOpen_ = true; }
    bool batchOpen() const { return batchOpen_; }
    void addToBatch(std::future<void> work) { batch_.push_back(std::move(work)); }
    void finishBatch();

    Texture* addTexture(Texture t);
    Mesh* addMesh(Mesh m);
    SoundClip* addClip(SoundClip c);

    Texture* texture(const std::string& name) const;
    Mesh* mesh(const std::string& name) const;
    SoundClip* clip(const std::string& name) const;

    const std::vector<std::unique_ptr<Texture>>& textures() const { return textures_; }
    const std::vector<std::unique_ptr<Mesh>>& meshes() const { return meshes_; }

private:
    std::vector<std::unique_ptr<Texture>> textures_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<std::unique_ptr<SoundClip>> clips_;
    std::vector<std::future<void>> batch_;
    bool batchOpen_ = false;
};

}  // namespace engine
