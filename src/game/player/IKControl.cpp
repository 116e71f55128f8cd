/*
 * Copies the component's targets and weights into the animator's humanoid IK on each IK pass. The
 * animator is looked up in the first frame, and without one a pass does nothing. While ikActive is
 * off, the weights of hands and gaze are zeroed instead.
 */
#include "game/player/IKControl.h"

#include "engine/animation/Animator.h"

namespace game {
namespace {

void Aim(IkGoal& goal, const Transform* target, float weight) {
    // A missing target leaves the goal untouched rather than clearing it.
    if (!target) return;
    goal.positionWeight = weight;
    goal.position = target->Position();
}

// The target supplies the position only; the rotation comes from `angles`, so turning the target
// does not turn the hand.
void AimHand(IkGoal& goal, const Transform* target, float weight, Vec3 angles, float rotWeight,
             float elbowWeight) {
    if (!target) return;
    Aim(goal, target, weight);
    goal.rotationWeight = rotWeight;
    goal.rotation = Euler(angles);
    goal.hintWeight = elbowWeight;
}

}  // namespace

void IKControl::OnFirstFrame() {
    animator = Owner().GetInChildren<Animator>();
}

void IKControl::OnIkPass() {
    if (!animator) return;
    HumanoidIk& ik = animator->ik;
    if (!ikActive) {
        for (IkGoal* hand : {&ik.leftHand, &ik.rightHand}) hand->positionWeight = hand->rotationWeight = 0;
        ik.lookAt.weight = 0;
        return;
    }

    if (lookObj) {
        ik.lookAt = {lookWeight, bodyWeight, headWeight, eyesWeight, clampWeight};
        ik.lookAtPosition = lookObj->Position();
    }
    AimHand(ik.rightHand, rightHandObj, rightHandWeight, rRot, rightHandRotWeight, rightElbowWeight);
    AimHand(ik.leftHand, leftHandObj, leftHandWeight, lRot, leftHandRotWeight, leftElbowWeight);
    Aim(ik.rightFoot, rightFootObj, rightFootWeight);
    Aim(ik.leftFoot, leftFootObj, leftFootWeight);
}

}  // namespace game
