#include "assets/cache.h"

#include <map>
#include <mutex>

namespace assets {

const engine::Texture& processTexture(const std::string& name, const std::function<engine::Texture()>& make) {
    static std::mutex lock;
    static std::map<std::string, engine::Texture> made;
    std::lock_guard<std::mutex> hold(lock);
    auto it = made.find(name);
    if (it == made.end()) {
        it = made.emplace(name, make()).first;
        it->second.name = name;
    }
    return it->second;
}

}  // namespace assets
