#pragma once
// Content is made once per process and copied into each run's resources: an item depends only on its
// name, so a test suite that starts many runs draws every picture, mesh and sound once.

#include <functional>
#include <string>

#include "engine/resources.h"

namespace assets {

const engine::Texture& processTexture(const std::string& name, const std::function<engine::Texture()>& make);
const engine::Mesh& processMesh(const std::string& name, const std::function<engine::Mesh()>& make);
const engine::SoundClip& processClip(const std::string& name, const std::function<engine::SoundClip()>& make);

// The run's item of that name, made with `make()` the first time any run of the process asks for it.
inline engine::Texture* cachedTexture(engine::Resources& r, const std::string& name,
                                      const std::function<engine::Texture()>& make) {
    if (engine::Texture* t = r.texture(name)) return t;
    return r.addTexture(processTexture(name, make));
}

inline engine::Mesh* cachedMesh(engine::Resources& r, const std::string& name,
                                const std::function<engine::Mesh()>& make) {
    if (engine::Mesh* m = r.mesh(name)) return m;
    return r.addMesh(processMesh(name, make));
}

inline engine::SoundClip* cachedClip(engine::Resources& r, const std::string& name,
                                     const std::function<engine::SoundClip()>& make) {
    if (engine::SoundClip* c = r.clip(name)) return c;
    return r.addClip(processClip(name, make));
}

// Kept for the callers that name it so.
inline engine::Texture* sharedTexture(engine::Resources& r, const std::string& name,
                                      const std::function<engine::Texture()>& make) {
    return cachedTexture(r, name, make);
}

}  // namespace assets
