#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// A node of the scene: a pose in the hierarchy, and the components that give it behaviour.
/// The scene owns it and frees it on unload; after `Destroy` it only lingers, inactive and empty.
class Object : public Destroyable {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Scene& GetScene() const { return scene_; }
    /// Counts up in the order objects were made: the way to order them without using addresses.
    std::uint32_t Id() const { return id_; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    bool NameContains(std::string_view part) const { return name.find(part) != std::string::npos; }

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// It and all its ancestors are switched on.
    bool IsActive() const { return active_; }
    /// Runs the enable or disable steps of everything below at once.
    void SetActive(bool active);
    /// Switches it off as `SetActive(false)` does, for what this load of the scene will not show (what is
    /// still locked): the renderer need not have anything below it ready to draw. `SetActive(true)` undoes
    /// it.
    void Shelve();
    /// It or an ancestor is shelved.
    bool IsShelved() const { return shelved_ || (parent_ && parent_->IsShelved()); }
    /// Destroys it and everything below it at the end of the frame.
    void Destroy();
    void DestroyNow();
    /// Lets this root object and everything below it survive scene loads. Not for physics components.
    void KeepAcrossLoads() { kept_ = true; }

    // Hierarchy

    Object* Parent() const { return parent_; }
    /// Copy the list before a loop that reparents them.
    const std::vector<Object*>& Children() const { return children_; }
    /// Becomes the last child of `parent`, or a root. Otherwise the local pose is what stays.
    void SetParent(Object* parent, bool keepWorldPose = true);
    Object& AddChild(std::string childName, Vec3 localPosition = {}, Quat localRotation = {});
    /// This object and all below it, depth first, each before its children.
    std::vector<Object*> Subtree(bool includeInactive = false);
    /// The first object of that name in the subtree, active or not.
    Object* Find(std::string_view wanted);

    // Components

    /// In a running scene the new component's creation and enable steps run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Get() const {
        for (Component* component : components_) {
            if (auto* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    /// In the order they were added.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        AppendAll(all);
        return all;
    }
    /// From this object and all below it, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) {
        std::vector<T*> all;
        for (const Object* object : Subtree(includeInactive)) object->AppendAll(all);
        return all;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) {
        const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    /// From this object or its nearest ancestor that has one.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParent<T>();
    }
    /// Calls a notification on each component, enabled or not, while the object is active.
    template <class... Params, class... Args>
    void Notify(void (Component::*notification)(Params...), Args&&... args) {
        for (std::size_t i = 0; i < components_.size() && active_; ++i)
            (components_[i]->*notification)(args...);
    }

    // Pose. Without "Local" in the name it is in world space.

    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalScale() const { return local_.scale; }
    void SetLocalPosition(Vec3 position);
    /// Rotations are normalised as they are set.
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales above it, axis by axis: a turned child is never sheared.
    Vec3 Scale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    void Rotate(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Does nothing when it stands on `target`.
    void LookAt(Vec3 target, Vec3 up = kUp);

    Mat4 Matrix() const { return Compose(Position(), Rotation(), Scale()); }
    Vec3 TransformPoint(Vec3 local) const { return Position() + Rotation() * (Scale() * local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

    /// Changes whenever the world pose may have, so that others can tell cheaply that it has not.
    std::uint32_t PoseVersion() const {
        World();
        return poseVersion_;
    }

private:
    friend class Component;
    friend class Scene;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    Object(Scene& scene, std::uint32_t id, std::string objectName);

    Component& Adopt(std::unique_ptr<Component> component);
    template <class T>
    void AppendAll(std::vector<T*>& all) const {
        for (Component* component : components_) {
            if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
    }

    const Pose& World() const {
        if (worldStale_) UpdateWorld();
        return world_;
    }
    void UpdateWorld() const;
    void MarkWorldStale();
    /// Passes a change of switch or parent down the hierarchy, then runs the steps that it makes due.
    void RefreshActive();
    void SpreadActive(std::vector<Object*>& changed);
    bool IsKept() const { return parent_ ? parent_->IsKept() : kept_; }

    Scene& scene_;
    std::uint32_t id_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;
    Pose local_;
    mutable Pose world_;
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool worldStale_ = true;
    bool activeSelf_ = true;
    bool active_ = true;
    bool kept_ = false;
    bool shelved_ = false;
};

}  // namespace engine
