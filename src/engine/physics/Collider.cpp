#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

void Collider::SetTrigger(bool trigger) {
    renewed_ |= trigger != trigger_;
    trigger_ = trigger;
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    Reshape();
}

RigidBody* Collider::Body() const {
    return Owner().GetInParent<RigidBody>();
}

void Collider::OnEnable() {
    renewed_ = true;
    WorldOf(*this).Colliders().Add(*this);
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    Reshape();
}

Volume BoxCollider::WorldVolume() const {
    const Object& object = Owner();
    return {object.TransformPoint(Center()), object.Rotation(), glm::abs(object.Scale() * size_) * 0.5f};
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

Volume SphereCollider::WorldVolume() const {
    const Object& object = Owner();
    return {
        object.TransformPoint(Center()), object.Rotation(), {}, radius_ * Largest(glm::abs(object.Scale()))};
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center, Vec3 axis)
    : Collider(center), radius_(radius), height_(height), tilt_(FromToRotation(kUp, axis)) {}

Volume CapsuleCollider::WorldVolume() const {
    const Object& object = Owner();
    const auto scaleAlong = [&](Vec3 axis) { return Length(object.Scale() * (tilt_ * axis)); };
    const float radius = radius_ * std::max(scaleAlong(kRight), scaleAlong(kForward));
    const float halfLength = std::max(height_ / 2 * scaleAlong(kUp) - radius, 0.0f);
    return {object.TransformPoint(Center()), object.Rotation() * tilt_, kUp * halfLength, radius};
}

}  // namespace engine
