#pragma once
// The one scene of a run: owns the objects and their behaviours, in scene order.

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"

namespace engine {

// A game class's initialiser: sets the class's shared statics to their start values.
using ClassInitialiser = void (*)();

template <typename T>
concept HasClassInit = requires {
    T::ClassInit();
};

// Whether T, or a class between it and Behaviour, declares a press or a release handler: an inherited
// member named through T is a member of the class that declares it.
template <typename T>
inline constexpr bool declaresPressHandler = !std::is_same_v<decltype(&T::OnPress), void (Behaviour::*)()> ||
                                             !std::is_same_v<decltype(&T::OnRelease), void (Behaviour::*)()>;

class Scene {
public:
    // The initialisers the run calls before anything else: a behaviour whose class has one must be among
    // them.
    explicit Scene(std::span<const ClassInitialiser> classInits = {}) : classInits_(classInits) {}

    GameObject& create(const std::string& name, GameObject* parent = nullptr);

    template <typename T, typename... Args>
    T& addBehaviour(GameObject& object, Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        // A class left out of the run's initialisers would start from another run's leftovers.
        if constexpr (HasClassInit<T>) requireClassInit(&T::ClassInit, typeid(T));
        auto b = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *b;
        b->handlesPresses_ = declaresPressHandler<T>;
        attach(object, std::move(b));
        return ref;
    }

    // A full path ("uprDirkaM/Dirka1"), or a bare name that only one object has.
    GameObject* find(const std::string& pathOrName) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

private:
    void requireClassInit(ClassInitialiser init, const std::type_info& type) const;
    void attach(GameObject& object, std::unique_ptr<Behaviour> b);
    std::span<const ClassInitialiser> classInits_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace engine
