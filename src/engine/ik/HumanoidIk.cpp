/*
 * Applies the look and then the four limb goals to the current pose. The look comes first because
 * turning the chest moves the shoulders, and the arms must reach from where those end up.
 */
#include "engine/ik/HumanoidIk.h"

#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kNeckShare = 0.4f;
constexpr float kEyesShare = 0.1f;
/// Degrees from straight ahead between which the look fades, so that it never whips from side to side.
constexpr float kInterestFades = 90;
constexpr float kInterestGone = 160;

void Reach(const Limb& limb, const IkGoal& goal) {
    if (goal.positionWeight > 0) {
        const Vec3 target = Lerp(limb.end->Position(), goal.position, goal.positionWeight);
        Vec3 pole = limb.PoleTowards(target);
        if (goal.hint) pole = Lerp(pole, Normalized(*goal.hint - limb.upper->Position()), goal.hintWeight);
        limb.ReachFor(target, pole);
    }
    // Comes after the reach, since bending the limb turns its end bone too.
    if (goal.rotationWeight > 0)
        limb.end->SetRotation(Slerp(limb.end->Rotation(), goal.rotation, goal.rotationWeight));
}

}  // namespace

void TurnToLook(const HumanoidRig& rig, Vec3 point, const LookWeights& weights) {
    if (weights.weight <= 0) return;
    const Vec3 direction = point - rig.head->Position();
    // Full up to 90 degrees, half at 125 and none from 160.
    const float interest =
        1 - SmoothStep(kInterestFades, kInterestGone, Angle(rig.chest->Forward(), direction));
    const Quat whole = FromToRotation(rig.head->Forward(), direction);
    // A clamp of 0.5 allows a turn of 90 degrees.
    const Quat allowed = RotateTowards(Quat{}, whole, 180 * (1 - Clamp01(weights.clamp)));

    const float body = Clamp01(weights.body);
    // The head gets a share of what the chest leaves, so the shares never add up to more than 1.
    // With body 0.3 and head 1, the chest takes 0.3, the neck 0.28 and the head 0.42.
    const float head = Clamp01(weights.head + kEyesShare * weights.eyes) * (1 - body);
    const auto turn = [&](Transform* bone, float share) {
        bone->SetRotation(Slerp(Quat{}, allowed, share * weights.weight * interest) * bone->Rotation());
    };
    turn(rig.chest, body);
    turn(rig.neck, head * kNeckShare);
    turn(rig.head, head * (1 - kNeckShare));
}

void HumanoidIk::Solve() const {
    if (!rig) return;
    TurnToLook(*rig, lookAtPosition, lookAt);
    Reach(rig->leftArm, leftHand);
    Reach(rig->rightArm, rightHand);
    Reach(rig->leftLeg, leftFoot);
    Reach(rig->rightLeg, rightFoot);
}

}  // namespace engine
