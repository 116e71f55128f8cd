#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/Solid.h"
#include "engine/scene/Object.h"

namespace engine {

/// Keeps a `RigidBody`, its object's pose and its solid in agreement.
///
/// A body that has neither solid colliders nor joints can touch nothing, so it is moved here and never wakes
/// the simulation.
class BodyState {
public:
    BodyState(RigidBody& body, Simulation& simulation)
        : body_(body), object_(body.Owner()), solid_(simulation) {}

    RigidBody& GetBody() const { return body_; }
    Object& GetObject() const { return object_; }
    Solid& GetSolid() { return solid_; }
    /// How many ancestors its object has.
    int Depth() const { return depth_; }

    /// Takes over whatever the game has done to the object's pose.
    void Follow(const ColliderIndex& index);
    /// Brings the solid up to date and applies the pushes, the drag and the caps for one step.
    void BeginStep();
    bool IsAwakeInSimulation() { return solid_.HasMass() && solid_.Bullet().isActive(); }
    /// Applies the caps within a step.
    void LimitSpeed();
    void EndStep();
    /// Poses the object between the last two steps. Parents must be shown first.
    void Show(float fraction);
    void Wake() { body_.Wake(); }
    /// When the body is switched off.
    void Withdraw();

    bool watched = false;
    bool jointed = false;  ///< A joint holds it, or holds on to it.
    bool limb = false;     ///< Its object is only turned: its parent places it.

private:
    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };

    void UpdateSolid();
    void ApplyPushes();
    void Coast();

    RigidBody& body_;
    Object& object_;
    Solid solid_;
    Pose previous_, current_;
    Pose shown_;  ///< The object's pose at `poseVersion_`.
    std::optional<std::uint32_t> poseVersion_;
    int depth_ = 0;
    bool built_ = false;
    bool placed_ = false;  ///< The game has moved it since the last step.
    bool settled_ = true;  ///< The object shows a pose that is not changing.
};

}  // namespace engine
