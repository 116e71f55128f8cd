#include "engine/ik/FullBodyIk.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Limits, in degrees.
constexpr float kMaxShrug = 20;
constexpr float kMaxSpineLean = 14;  ///< For each of the two spine bones.
constexpr float kMaxBodyTilt = 35;
constexpr float kMaxWristBend = 65;

/// The share of an arm's length at which it starts to draw the body, so that the elbow never locks.
constexpr float kComfortableReach = 0.97f;
/// Two hands pull against each other; a few rounds settle them.
constexpr int kPullRounds = 4;

/// An effector at work in this frame.
struct Task {
    const Limb* limb = nullptr;
    const Effector* effector = nullptr;
    float weight = 0;
    float rotationWeight = 0;
    Vec3 goal;  ///< The effector's position, blended with the animated one by the weight.

    /// From the farthest that the limb reaches to the goal.
    Vec3 Shortfall() const {
        const Vec3 toGoal = goal - limb->upper->Position();
        const float missing = Length(toGoal) - kComfortableReach * limb->Reach();
        return weight > 0 && missing > 0 ? Normalized(toGoal) * missing : Vec3{};
    }
};
using Hands = std::array<Task, 2>;

std::optional<Vec3> PositionOf(const Effector& effector) {
    return effector.target ? effector.target->Position() : effector.position;
}

/// The turn of `bone`, up to a limit, that carries `point` towards `point + shift`.
Quat TurnToShift(const Transform& bone, Vec3 point, Vec3 shift, float maxDegrees) {
    const Vec3 lever = point - bone.Position();
    return RotateTowards(Quat{}, FromToRotation(lever, lever + shift), maxDegrees);
}

void Shrug(const Limb& arm, Vec3 shift, float maxDegrees) {
    Transform& collarbone = *arm.upper->Parent();
    collarbone.SetRotation(TurnToShift(collarbone, arm.upper->Position(), shift, maxDegrees) *
                           collarbone.Rotation());
}

void ShrugTowards(const Limb& arm, const Effector& shoulder, float handWeight) {
    const std::optional<Vec3> position = PositionOf(shoulder);
    const float weight = Clamp01(shoulder.positionWeight) * handWeight;
    if (position && weight > 0) Shrug(arm, *position - arm.upper->Position(), kMaxShrug * weight);
}

/// Leans a bone of the trunk after the hands that fall short.
void Lean(Transform& bone, const Hands& hands, float maxDegrees, bool wholeBody) {
    Quat turn;
    for (const Task& hand : hands) {
        const Vec3 shift = hand.Shortfall() * (wholeBody ? hand.effector->bodyPull : 1);
        turn = TurnToShift(bone, hand.limb->upper->Position(), shift / 2.0f, maxDegrees) * turn;
    }
    bone.SetRotation(RotateTowards(Quat{}, turn, maxDegrees) * bone.Rotation());
}

void PullBody(const HumanoidRig& rig, const Hands& hands) {
    for (const Task& hand : hands) Shrug(*hand.limb, hand.Shortfall(), kMaxShrug);
    Lean(*rig.chest, hands, kMaxSpineLean, false);
    Lean(*rig.spine, hands, kMaxSpineLean, false);
    Lean(*rig.hips, hands, kMaxBodyTilt, true);
    for (int round = 0; round < kPullRounds; ++round) {
        for (const Task& hand : hands) rig.hips->Translate(hand.Shortfall() * hand.effector->bodyPull);
    }
}

/// Turns the end bone to the effector's rotation: exactly if the body hangs on it, else as far as is
/// comfortable.
void TurnEnd(const Task& task) {
    const Effector& effector = *task.effector;
    const std::optional<Quat> rotation = effector.target ? effector.target->Rotation() : effector.rotation;
    if (!rotation || task.rotationWeight <= 0) return;
    const Quat wanted = Inverse(task.limb->lower->Rotation()) * *rotation;
    const Quat bend = FromToRotation(kUp, wanted * kUp);
    const Quat possible =
        RotateTowards(Quat{}, bend, Lerp(kMaxWristBend, 180, effector.bodyPull)) * Inverse(bend) * wanted;
    task.limb->end->SetLocalRotation(Slerp(task.limb->end->LocalRotation(), possible, task.rotationWeight));
}

void ReachWithArm(const Task& hand, const BendConstraint& bend, const Transform& chest, float side) {
    if (hand.weight <= 0) return;
    const Vec3 shoulder = hand.limb->upper->Position();
    Vec3 pole = chest.Rotation() * RelaxedElbow(chest.InverseTransformDirection(hand.goal - shoulder), side);
    if (bend.goal) pole = Lerp(pole, Normalized(bend.goal->Position() - shoulder), bend.weight);
    hand.limb->ReachFor(hand.goal, Lerp(hand.limb->PoleTowards(hand.goal), pole, hand.weight));
}

}  // namespace

void FullBodyIk::OnSolve() {
    const float release = releaseTime > 0 ? FrameTime() / releaseTime : 1;
    const auto taskOf = [&](const Limb& limb, const Effector& effector, Hold& hold) {
        hold.position = std::max(Clamp01(effector.positionWeight * weight), hold.position - release);
        hold.rotation = std::max(Clamp01(effector.rotationWeight * weight), hold.rotation - release);
        const std::optional<Vec3> position = PositionOf(effector);
        if (!position) return Task{&limb, &effector, 0, hold.rotation};
        const Vec3 goal = Lerp(limb.end->Position(), *position, hold.position);
        return Task{&limb, &effector, hold.position, hold.rotation, goal};
    };
    const Hands hands{taskOf(rig_.leftArm, leftHand, holds_[0]), taskOf(rig_.rightArm, rightHand, holds_[1])};
    const std::array feet{taskOf(rig_.leftLeg, leftFoot, holds_[2]),
                          taskOf(rig_.rightLeg, rightFoot, holds_[3])};

    // A shoulder only follows its effector while the hand does, or it would stay shrugged after letting go.
    ShrugTowards(rig_.leftArm, leftShoulder, hands[0].weight);
    ShrugTowards(rig_.rightArm, rightShoulder, hands[1].weight);
    if (hands[0].weight > 0 || hands[1].weight > 0) PullBody(rig_, hands);
    ReachWithArm(hands[0], leftArmBend, *rig_.chest, -1);
    ReachWithArm(hands[1], rightArmBend, *rig_.chest, 1);
    for (const Task& hand : hands) TurnEnd(hand);
    for (const Task& foot : feet) {
        if (foot.weight > 0) foot.limb->ReachFor(foot.goal, foot.limb->PoleTowards(foot.goal));
        TurnEnd(foot);
    }
}

}  // namespace engine
