#pragma once

#include <array>
#include <optional>

#include "engine/ik/Limb.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws one part of the body to a place in the world. Weights run from 0, the animated pose, to 1.
struct Effector {
    std::optional<Vec3> position;  ///< Until it has one, or a target, the effector draws nothing.
    std::optional<Quat> rotation;
    Transform* target = nullptr;  ///< While set, its pose replaces `position` and `rotation`.
    float positionWeight = 0;
    float rotationWeight = 0;
    /// For a hand: the share of what the arm and spine cannot reach that the whole body makes up.
    float bodyPull = 1;

    void SetWeights(float both) { positionWeight = rotationWeight = both; }
};

/// Turns an elbow towards a goal while its hand's effector is at work.
struct BendConstraint {
    Transform* goal = nullptr;
    float weight = 0;
};

/// Bends the animated pose to its effectors. A hand that cannot reach draws first the shoulder, then the
/// spine and then the whole body after it. A shoulder effector only shrugs its collarbone.
class FullBodyIk : public Component {
public:
    explicit FullBodyIk(const HumanoidRig& rig) : rig_(rig) {}

    float weight = 1;  ///< Scales every effector.
    /// Seconds that a hand or foot takes to return to the animation when its weights drop at once.
    float releaseTime = 0;
    Effector leftHand, rightHand;
    Effector leftShoulder, rightShoulder;
    Effector leftFoot, rightFoot;
    BendConstraint leftArmBend, rightArmBend;

    const HumanoidRig& Rig() const { return rig_; }

    void OnSolve() override;

private:
    /// The weights that an effector had in the last solve.
    struct Hold {
        float position = 0;
        float rotation = 0;
    };

    HumanoidRig rig_;
    std::array<Hold, 4> holds_;
};

}  // namespace engine
