#pragma once
// Content is made once per run: these return the item of that name from the run's resources, making it
// with `make()` only when it is not there yet.

#include <functional>
#include <string>

#include "engine/resources.h"

namespace assets {

template <typename Make>
engine::Texture* cachedTexture(engine::Resources& r, const std::string& name, Make make) {
    if (engine::Texture* t = r.texture(name)) return t;
    engine::Texture t = make();
    t.name = name;
    return r.addTexture(std::move(t));
}

template <typename Make>
engine::Mesh* cachedMesh(engine::Resources& r, const std::string& name, Make make) {
    if (engine::Mesh* m = r.mesh(name)) return m;
    engine::Mesh m = make();
    m.name = name;
    return r.addMesh(std::move(m));
}

template <typename Make>
engine::SoundClip* cachedClip(engine::Resources& r, const std::string& name, Make make) {
    if (engine::SoundClip* c = r.clip(name)) return c;
    engine::SoundClip c = make();
    c.name = name;
    return r.addClip(std::move(c));
}

// For pictures that depend on nothing but their name (the room's surfaces): drawn once per process and
// copied into each run, so a test suite that starts many runs draws them once.
const engine::Texture& processTexture(const std::string& name, const std::function<engine::Texture()>& make);

inline engine::Texture* sharedTexture(engine::Resources& r, const std::string& name,
                                      const std::function<engine::Texture()>& make) {
    return cachedTexture(r, name, [&] { return processTexture(name, make); });
}

}  // namespace assets
