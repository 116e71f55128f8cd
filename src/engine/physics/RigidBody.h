#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode {
    force,  ///< Acts for the next physics step.
    impulse,
};

/// Hands its object's motion to the physics. It owns the colliders on its object and those below it that
/// have no nearer body. Everything may be changed at any time, also inside a contact handler; writing the
/// object's pose moves the body and keeps its velocity.
///
/// A kinematic body only follows its object: it has no velocity, ignores forces, and never collides with a
/// body that carries it.
class RigidBody : public Component {
public:
    float drag = 0;  ///< Share of the velocity lost per second.
    float angularDrag = 0.05f;
    float maxSpeed = 200;
    float maxAngularSpeed = 7;  ///< Radians per second.

    float Mass() const { return mass_; }
    void SetMass(float mass);
    /// About the object's own axes, in place of the inertia of its solid colliders (1 when it has none).
    void SetInertia(Vec3 inertia);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool IsRotationFrozen() const { return rotationFrozen_; }
    void SetRotationFrozen(bool frozen);

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    /// Radians per second about the world's axes.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 angularVelocity);

    // Pushes add up and show in the velocity after the next physics step. "Relative" is in the object's axes.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::force);
    /// A force that falls from `power` at `centre` to nothing at `radius`, and points away from the centre
    /// lowered by `upwardModifier`. Radius 0 reaches everywhere in full.
    void AddExplosionForce(float power, Vec3 centre, float radius, float upwardModifier = 0);

    /// A body at rest sleeps, and costs nothing, until it is touched, pushed or moved.
    bool IsSleeping() const { return sleeping_; }
    /// For a body that is built already at rest.
    void Sleep();
    void Wake() { sleeping_ = false; }

    void OnEnable() override;

private:
    friend class BodyState;

    float mass_ = 1;
    std::optional<Vec3> inertia_;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool rotationFrozen_ = false;
    bool sleeping_ = false;
    bool massChanged_ = false;
    Vec3 velocity_, angularVelocity_;
    Vec3 impulse_, angularImpulse_;  ///< Gathered for the next step.
    Vec3 tumble_;        ///< Angular impulse from explosions, per unit of the body's radius of gyration.
    Vec3 centreOfMass_;  ///< From the object, in its axes and in world units.
};

}  // namespace engine
