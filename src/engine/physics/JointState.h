#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/BodyState.h"
#include "engine/physics/Joints.h"

namespace engine {

/// The constraint behind a `Joint`. It exists only while one of the two bodies can move.
class JointState {
public:
    JointState(Joint& joint, Simulation& simulation)
        : joint_(joint), simulation_(simulation), ground_(simulation) {}

    Joint& GetJoint() const { return joint_; }

    /// Finds the two bodies and marks them as jointed; before they begin the step.
    void Claim(const ColliderIndex& index);
    /// After they have begun it.
    void BeginStep();
    /// Adds a substep's load, which is this share of the step.
    void AddLoad(float share);
    /// Breaks the joint if the step's load was too much.
    void EndStep();
    void Release();

private:
    void Tie(Solid& base, Solid& own);
    void EaseLimits();

    Joint& joint_;
    Simulation& simulation_;
    Solid ground_;  ///< Stands in for a missing connected body.
    BodyState* own_ = nullptr;
    BodyState* connected_ = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    btJointFeedback feedback_;
    Vec3 force_, torque_;
};

}  // namespace engine
