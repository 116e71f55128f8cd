#pragma once

#include <optional>

#include "engine/ik/Limb.h"

namespace engine {

/// Where a hand or a foot should be, in world space. Weights run from 0, the animated pose, to 1.
struct IkGoal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
    /// A point for the elbow or knee to turn towards; without one `hintWeight` does nothing.
    std::optional<Vec3> hint;
    float hintWeight = 0;
};

/// How much each part of a figure turns towards what it looks at.
struct LookWeights {
    float weight = 0;  ///< Scales the others.
    float body = 0;
    float head = 1;
    float eyes = 0;      ///< The rig has no eye bones, so the head takes a little of this.
    float clamp = 0.5f;  ///< 0 lets it turn all the way round, 1 not at all.
};

/// Turns the chest, neck and head towards a world point, and loses interest in one behind its back.
void TurnToLook(const HumanoidRig& rig, Vec3 point, const LookWeights& weights);

/// The animator's own IK pass: each limb reaches for its goal alone and the body stays where it is.
/// Goals and weights keep their values from frame to frame.
struct HumanoidIk {
    std::optional<HumanoidRig> rig;  ///< Without one the pass moves nothing.
    IkGoal leftHand, rightHand, leftFoot, rightFoot;
    Vec3 lookAtPosition;
    LookWeights lookAt;

    void Solve() const;
};

}  // namespace engine
