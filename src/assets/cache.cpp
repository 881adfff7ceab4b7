#include "assets/cache.h"

#include <map>
#include <mutex>

namespace assets {

namespace {
template <typename T>
const T& madeOnce(const std::string& name, const std::function<T()>& make) {
    static std::mutex lock;
    static std::map<std::string, T> made;
    std::lock_guard<std::mutex> hold(lock);
    auto it = made.find(name);
    if (it == made.end()) {
        it = made.emplace(name, make()).first;
        it->second.name = name;
    }
    return it->second;
}
}  // namespace

const engine::Texture& processTexture(const std::string& name, const std::function<engine::Texture()>& make) {
    return madeOnce(name, make);
}
const engine::Mesh& processMesh(const std::string& name, const std::function<engine::Mesh()>& make) {
    return madeOnce(name, make);
}
const engine::SoundClip& processClip(const std::string& name, const std::function<engine::SoundClip()>& make) {
    return madeOnce(name, make);
}

}  // namespace assets
