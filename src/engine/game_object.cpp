/*
 * Works out world poses on demand by walking up the parent chain, so nothing is cached and a moved
 * parent shows at once in its descendants. The world setters go the other way, through the inverse
 * of the parent's pose. Re-parenting needs both: it reads the world pose under the old parent,
 * relinks, then writes it back under the new one.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

GameObject* GameObject::child(const std::string& name) const {
    for (GameObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Mat4 GameObject::localToWorld() const {
    // Scale acts first, then rotation, then translation: at position (5, 0, 0) with scale 2, the
    // local point (1, 0, 0) lands at x = 7, not 12.
    Mat4 local =
        glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) * glm::scale(Mat4(1.0f), localScale);
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 GameObject::position() const {
    return parent_ ? Vec3(parent_->localToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void GameObject::setPosition(const Vec3& world) {
    localPosition = parent_ ? Vec3(glm::inverse(parent_->localToWorld()) * glm::vec4(world, 1.0f)) : world;
}

Quat GameObject::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void GameObject::setRotation(const Quat& world) {
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

// A product per axis that leaves rotations out, so it is exact only while no turned object sits
// under an uneven scale.
Vec3 GameObject::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

void GameObject::setParent(GameObject* newParent) {
    if (newParent == parent_) return;
    for (const GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // never under itself
    // Read before relinking, because these getters go through parent_.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    setPosition(worldPos);
    setRotation(worldRot);
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // World scale 6 under a parent scale of 2 gives 3; an axis the parent flattens to 0 keeps the
    // world value instead of dividing by zero.
    for (int i = 0; i < 3; ++i) localScale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
}

MeshRenderer& GameObject::addRenderer(Mesh* mesh, const Material& material) {
    renderer = std::make_unique<MeshRenderer>(MeshRenderer{mesh, material});
    return *renderer;
}
Collider& GameObject::addCollider(const Collider& c) {
    colliders.push_back(c);
    return colliders.back();
}
ScreenPicture& GameObject::addPicture(const ScreenPicture& p) {
    picture = std::make_unique<ScreenPicture>(p);
    return *picture;
}
ScreenText& GameObject::addText(const ScreenText& t) {
    text = std::make_unique<ScreenText>(t);
    return *text;
}
SoundSource& GameObject::addSound() {
    sound = std::make_unique<SoundSource>();
    return *sound;
}
Light& GameObject::addLight(const Light& l) {
    light = std::make_unique<Light>(l);
    return *light;
}
Camera& GameObject::addCamera(const Camera& c) {
    camera = std::make_unique<Camera>(c);
    return *camera;
}

}  // namespace engine
