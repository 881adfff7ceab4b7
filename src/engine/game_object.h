#pragma once
// A scene object: a place in the tree with a local pose and the components it carries.

#include <memory>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/math.h"

namespace engine {

class Behaviour;
class Scene;

class GameObject {
public:
    explicit GameObject(std::string name) : name_(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    std::string path() const;  // "parent/child"

    // Active state: the object's own switch, and the effective one through its parents.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on) { active_ = on; }

    // Kept when another scene is loaded. A run has one scene, so nothing acts on it yet.
    void keepAcrossSceneLoads() { keptAcrossSceneLoads_ = true; }
    bool keptAcrossSceneLoads() const { return keptAcrossSceneLoads_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(const std::string& name) const;
    // Keeps the world position, rotation and scale; the local values are recomputed.
    void setParent(GameObject* newParent);

    // Local pose, relative to the parent.
    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};

    Vec3 localEulerAngles() const { return eulerAngles(localRotation); }
    void setLocalEulerAngles(const Vec3& degrees) { localRotation = euler(degrees); }

    // World pose.
    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    Vec3 eulerAnglesWorld() const { return eulerAngles(rotation()); }
    Vec3 lossyScale() const;
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Mat4 localToWorld() const;

    // Components; absent unless the scene gives them.
    std::unique_ptr<MeshRenderer> renderer;
    std::vector<Collider> colliders;
    std::unique_ptr<ScreenPicture> picture;
    std::unique_ptr<ScreenText> text;
    std::unique_ptr<SoundSource> sound;
    std::unique_ptr<Light> light;
    std::unique_ptr<Camera> camera;

    MeshRenderer& addRenderer(Mesh* mesh, const Material& material = {});
    Collider& addCollider(const Collider& c = {});  // one more shape; the reference holds until the next
    ScreenPicture& addPicture(const ScreenPicture& p = {});
    ScreenText& addText(const ScreenText& t = {});
    SoundSource& addSound();
    Light& addLight(const Light& l = {});
    Camera& addCamera(const Camera& c = {});

    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
    template <typename T>
    T* behaviour() const {
        for (Behaviour* b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }

private:
    friend class Scene;
    std::string name_;
    bool active_ = true;
    bool keptAcrossSceneLoads_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<Behaviour*> behaviours_;
};

}  // namespace engine
