/*
 * Records the pose that a joint holds, relative to the connected body or else to the world, and
 * enters the joint in its scene's physics when it is enabled.
 */
#include "engine/physics/Joints.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Joint::SetConnectedBody(RigidBody* connected) {
    // Set first, because `SetAnchor` reads it.
    connected_ = connected;
    rest_ = connected ? Inverse(connected->Owner().Rotation()) * Owner().Rotation() : Owner().Rotation();
    SetAnchor(Owner().Position());
}

void Joint::SetAnchor(Vec3 position) {
    const Object* base = connected_ ? &connected_->Owner() : nullptr;
    anchor_ = base ? base->InverseTransformDirection(position - base->Position()) : position;
}

void Joint::OnCreate() {
    SetConnectedBody(connected_);
}

void Joint::OnEnable() {
    WorldOf(*this).Add(*this);
}

}  // namespace engine
