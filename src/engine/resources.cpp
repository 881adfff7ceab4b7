/*
 * Stores each kind of content in its own list and looks it up by a linear search on the name. It
 * also joins the background work that fills items in.
 */
#include "engine/resources.h"

namespace engine {

namespace {
template <typename T>
T* add(std::vector<std::unique_ptr<T>>& list, T item) {
    // Each item has its own allocation, so the returned pointer survives growth of the list.
    list.push_back(std::make_unique<T>(std::move(item)));
    return list.back().get();
}

template <typename T>
T* byName(const std::vector<std::unique_ptr<T>>& list, const std::string& name) {
    // With duplicate names the one added first is found.
    for (const auto& item : list)
        if (item->name == name) return item.get();
    return nullptr;
}
}  // namespace

Resources::~Resources() {
    // The work writes into items owned here, so it has to end first; its failures no longer matter.
    for (auto& work : batch_)
        if (work.valid()) work.wait();
}

void Resources::finishBatch() {
    batchOpen_ = false;
    std::vector<std::future<void>> work;
    work.swap(batch_);
    // Wait for all before get() can throw, or a failure would return while other work still writes
    // into items.
    for (auto& w : work) w.wait();
    for (auto& w : work) w.get();
}

Texture* Resources::addTexture(Texture t) { return add(textures_, std::move(t)); }
Mesh* Resources::addMesh(Mesh m) { return add(meshes_, std::move(m)); }
SoundClip* Resources::addClip(SoundClip c) { return add(clips_, std::move(c)); }
Texture* Resources::texture(const std::string& name) const { return byName(textures_, name); }
Mesh* Resources::mesh(const std::string& name) const { return byName(meshes_, name); }
SoundClip* Resources::clip(const std::string& name) const { return byName(clips_, name); }

}  // namespace engine
