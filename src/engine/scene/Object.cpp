#include "engine/scene/Object.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

/// An axis scaled to nothing gives 0.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

void Collect(Object& object, bool includeInactive, std::vector<Object*>& all) {
    if (!includeInactive && !object.IsActive()) return;
    all.push_back(&object);
    for (Object* child : object.Children()) Collect(*child, includeInactive, all);
}

}  // namespace

Object::Object(Scene& scene, std::uint32_t id, std::string objectName)
    : name(std::move(objectName)), scene_(scene), id_(id) {}

void Object::SetActive(bool active) {
    if (active) shelved_ = false;
    if (active == activeSelf_ || IsDestroyed()) return;
    activeSelf_ = active;
    RefreshActive();
}

void Object::Shelve() {
    SetActive(false);
    shelved_ = !IsDestroyed();
}

void Object::RefreshActive() {
    std::vector<Object*> changed;
    SpreadActive(changed);
    if (changed.empty()) return;
    if (!active_) scene_.scheduler_->StopOrphans();
    for (const Object* object : changed) {
        // By index: a step may add components.
        for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->Refresh();
    }
}

void Object::SpreadActive(std::vector<Object*>& changed) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    if (active == active_) return;
    active_ = active;
    changed.push_back(this);
    for (Object* child : children_) child->SpreadActive(changed);
}

void Object::Destroy() {
    scene_.doomedObjects_.push_back(this);
}

void Object::DestroyNow() {
    if (IsDestroyed()) return;
    SetActive(false);
    while (!children_.empty()) children_.back()->DestroyNow();
    while (!components_.empty()) components_.back()->DestroyNow();
    SetParent(nullptr);
    MarkDestroyed();
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_ || IsDestroyed()) return;
    for (const Object* above = parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error(name + " cannot be put below itself");
    }
    const Pose world = World();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkWorldStale();
    if (keepWorldPose) {
        local_.scale = parent_ ? Unscale(world.scale, parent_->Scale()) : world.scale;
        SetPose(world.position, world.rotation);
    }
    RefreshActive();
}

Object& Object::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    Object& child = scene_.Create(std::move(childName), localPosition, localRotation);
    child.parent_ = this;
    child.active_ = active_;
    children_.push_back(&child);
    return child;
}

std::vector<Object*> Object::Subtree(bool includeInactive) {
    std::vector<Object*> all;
    Collect(*this, includeInactive, all);
    return all;
}

Object* Object::Find(std::string_view wanted) {
    if (name == wanted) return this;
    for (Object* child : children_) {
        if (Object* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
    Component& added = *scene_.components_.emplace_back(std::move(component));
    added.owner_ = this;
    components_.push_back(&added);
    added.Refresh();
    return added;
}

void Object::SetLocalPosition(Vec3 position) {
    local_.position = position;
    MarkWorldStale();
}

void Object::SetLocalRotation(Quat rotation) {
    local_.rotation = Normalized(rotation);
    MarkWorldStale();
}

void Object::SetLocalScale(Vec3 scale) {
    local_.scale = scale;
    MarkWorldStale();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Object::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    return Unscale(InverseTransformDirection(world - Position()), Scale());
}

void Object::UpdateWorld() const {
    world_ = parent_ ? Pose{parent_->TransformPoint(local_.position), parent_->Rotation() * local_.rotation,
                            parent_->Scale() * local_.scale}
                     : local_;
    worldStale_ = false;
    ++poseVersion_;
}

void Object::MarkWorldStale() {
    // A stale object has only stale descendants.
    if (std::exchange(worldStale_, true)) return;
    for (Object* child : children_) child->MarkWorldStale();
}

}  // namespace engine
