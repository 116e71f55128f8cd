/*
 * Keeps the motion and mass settings of a body and the pushes waiting to be applied to it. Nothing
 * here moves the object: pushes add up in the impulse fields, changes of mass are flagged, and
 * most changes of motion wake the body. Kinematic bodies ignore velocities and pushes.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kLeastMass = 1e-4f;
constexpr float kBlastStrikesBelow = 0.3f;  ///< In radii of gyration.

Vec3 ToImpulse(Vec3 push, ForceMode mode) {
    // A force acts for a whole step, so it is multiplied by the step's length; any other mode is
    // taken as it is.
    return mode == ForceMode::force ? push * kPhysicsStep : push;
}

}  // namespace

void RigidBody::SetMass(float mass) {
    // Zero and negative masses are raised to the least one.
    mass_ = std::max(mass, kLeastMass);
    massChanged_ = true;
}

void RigidBody::SetInertia(Vec3 inertia) {
    inertia_ = inertia;
    massChanged_ = true;
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    // Cleared in both directions, so a body that is handed back to the simulation starts at rest.
    velocity_ = angularVelocity_ = impulse_ = angularImpulse_ = tumble_ = {};
    Wake();
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (useGravity == useGravity_) return;
    useGravity_ = useGravity;
    Wake();
}

void RigidBody::SetRotationFrozen(bool frozen) {
    rotationFrozen_ = frozen;
    massChanged_ = true;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // Setting the velocity it already has does not wake a sleeping body.
    if (kinematic_ || velocity == velocity_) return;
    velocity_ = velocity;
    Wake();
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (kinematic_ || angularVelocity == angularVelocity_) return;
    angularVelocity_ = angularVelocity;
    Wake();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (kinematic_ || force == Vec3{}) return;
    impulse_ += ToImpulse(force, mode);
    Wake();
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(Owner().TransformDirection(force), mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (kinematic_ || torque == Vec3{}) return;
    angularImpulse_ += ToImpulse(torque, mode);
    Wake();
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Owner().TransformDirection(torque), mode);
}

void RigidBody::AddExplosionForce(float power, Vec3 centre, float radius, float upwardModifier) {
    if (kinematic_) return;
    const Vec3 away = Owner().Position() + Owner().TransformDirection(centreOfMass_) - centre;
    // The force falls off evenly: at distance 4 with radius 10 the share is 0.6, and from 10
    // onwards it is 0. A radius of 0 or less gives full force at any distance.
    const float share = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
    const Vec3 force = Normalized(away + kUp * upwardModifier) * (power * share);
    AddForce(force);
    // The blast strikes low on the near side, so that what it throws tumbles instead of skidding upright.
    const Vec3 lever = -Normalized(away) - kUp * kBlastStrikesBelow;
    // The lever is in radii of gyration rather than world units, so this sum is kept apart from
    // `angularImpulse_`.
    tumble_ += Cross(lever, ToImpulse(force, ForceMode::force));
}

void RigidBody::Sleep() {
    // Waiting pushes are dropped as well as the motion.
    velocity_ = angularVelocity_ = impulse_ = angularImpulse_ = tumble_ = {};
    sleeping_ = true;
}

void RigidBody::OnEnable() {
    WorldOf(*this).Add(*this);
}

}  // namespace engine
