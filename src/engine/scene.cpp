/*
 * Fills the scene's two owning lists and links their entries with raw pointers, so parents,
 * children and behaviours reach each other without owning one another.
 */
#include "engine/scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {

void Scene::requireClassInit(ClassInitialiser init, const std::type_info& type) const {
    if (std::find(classInits_.begin(), classInits_.end(), init) != classInits_.end()) return;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    throw std::logic_error(std::string("the run's class initialisers leave out ") + (name ? name.get() : type.name()));
}

GameObject& Scene::create(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(name));
    GameObject& o = *objects_.back();
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    return o;
}

void Scene::attach(GameObject& object, std::unique_ptr<Behaviour> b) {
    b->object_ = &object;
    object.behaviours_.push_back(b.get());
    behaviours_.push_back(std::move(b));
}

// A path match returns at once, even when bare names were already counted. A bare name serves only
// if exactly one object has it: two objects called "Lamp" under different parents give null, and
// so does no match.
GameObject* Scene::find(const std::string& pathOrName) const {
    GameObject* byName = nullptr;
    int named = 0;
    for (const auto& o : objects_) {
        if (o->path() == pathOrName) return o.get();
        if (o->name() == pathOrName) {
            byName = o.get();
            ++named;
        }
    }
    return named == 1 ? byName : nullptr;
}

}  // namespace engine
