#pragma once
// Content is made once per process and copied into each run's resources: an item depends only on its
// name, so a test suite that starts many runs draws every picture, mesh and sound once.
//
// While the run's resources have a batch open, pictures and sounds are drawn on worker threads and
// filled into the run's items when the batch finishes, so a make function must own what it captures.

#include <functional>
#include <string>

#include "engine/resources.h"

namespace assets {

const engine::Texture& processTexture(const std::string& name, const std::function<engine::Texture()>& make);
const engine::Mesh& processMesh(const std::string& name, const std::function<engine::Mesh()>& make);
const engine::SoundClip& processClip(const std::string& name, const std::function<engine::SoundClip()>& make);

// The run's item of that name, made with `make()` the first time any run of the process asks for it. A
// name has one maker: asking with another is a fault that debug builds stop at.
engine::Texture* cachedTexture(engine::Resources& r, const std::string& name, std::function<engine::Texture()> make);
engine::SoundClip* cachedClip(engine::Resources& r, const std::string& name, std::function<engine::SoundClip()> make);

// Meshes are cheap to build and are always made on the spot.
engine::Mesh* cachedMesh(engine::Resources& r, const std::string& name, const std::function<engine::Mesh()>& make);

}  // namespace assets
