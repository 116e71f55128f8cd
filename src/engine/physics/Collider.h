#pragma once

#include "engine/math/Shapes.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

struct ColliderEntry;

/// A solid or trigger shape in its object's local space, switched with `SetEnabled`. It belongs to the body
/// on its object or on the nearest ancestor that has one; without any it is static.
///
/// A trigger meets solids and other triggers when either side has a body, their bodies differ and their
/// layers meet. Contacts and triggers are told to the collider's object and to its body's object.
///
/// It lives in its load's physics world, which the next load frees, so an object kept across loads cannot
/// carry one.
class Collider : public Component {
public:
    float friction = 0.6f;  ///< A contact takes the mean of its two sides.
    float bounciness = 0;   ///< A contact takes the greater of its two sides.

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);

    /// Null for a static collider.
    RigidBody* Body() const;
    /// As the object stands now, whether or not the collider is enabled.
    virtual Volume WorldVolume() const = 0;
    Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }

    void OnEnable() override;
    std::string_view LoadsPart() const override { return "physics world"; }

protected:
    explicit Collider(Vec3 center) : center_(center) {}
    void Reshape() { reshaped_ = true; }

private:
    friend class ColliderIndex;

    Vec3 center_;
    bool trigger_ = false;
    ColliderEntry* entry_ = nullptr;
    bool reshaped_ = false;
    bool renewed_ =
        false;  ///< Switched on, or between solid and trigger: whatever it meets, it meets afresh.
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {}) : Collider(center), size_(size) {}

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);
    Volume WorldVolume() const override;

private:
    Vec3 size_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    Volume WorldVolume() const override;

private:
    float radius_;
};

class CapsuleCollider : public Collider {
public:
    /// `height` is from tip to tip, along the local direction `axis`.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Vec3 axis = kUp);

    Volume WorldVolume() const override;

private:
    float radius_;
    float height_;
    Quat tilt_;
};

/// For building: `AsTrigger(object.Add<BoxCollider>(size))`.
template <class Shape>
Shape& AsTrigger(Shape& collider) {
    collider.SetTrigger(true);
    return collider;
}

}  // namespace engine
