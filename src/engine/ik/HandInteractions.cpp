/*
 * Holds one interaction per hand and, at each solve, writes the grip's pose into that hand's
 * effector. While the hand is still reaching, it also raises the weights.
 */
#include "engine/ik/HandInteractions.h"

#include "engine/core/Time.h"
#include "engine/ik/FullBodyIk.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// The chest's rotation, swung from straight ahead to the way that a hand's arm points at `point`.
Quat Approach(const HumanoidRig& rig, Hand hand, Vec3 point) {
    const Limb& arm = hand == Hand::left ? rig.leftArm : rig.rightArm;
    return FromToRotation(rig.chest->Forward(), point - arm.upper->Position()) * rig.chest->Rotation();
}

}  // namespace

void HandInteractions::Start(Hand hand, InteractionTarget& target, bool interrupt) {
    Interaction& interaction = interactions_[static_cast<int>(hand)];
    // This also sets progress back to 0, so starting on the same target again repeats the reach.
    if (interrupt || !interaction.target) interaction = {&target};
}

bool HandInteractions::IsPaused(Hand hand) const {
    return interactions_[static_cast<int>(hand)].progress == 1;
}

void HandInteractions::OnSolve() {
    for (Hand hand : {Hand::left, Hand::right}) {
        auto& [target, progress] = interactions_[static_cast<int>(hand)];
        if (!target) continue;
        Effector& effector = hand == Hand::left ? solver->leftHand : solver->rightHand;
        const Transform& grip = hand == Hand::left ? *target->leftGrip : *target->rightGrip;
        const Object& held = target->Owner();
        // Undoing the object's own rotation first means that a ball's spin does not carry the hand
        // round with it.
        const Quat slide = target->round
                               ? Approach(solver->Rig(), hand, held.Position()) * Inverse(held.Rotation())
                               : Quat{};
        // Turning the grip's offset about the centre keeps its distance from it.
        effector.position = held.Position() + slide * (grip.Position() - held.Position());
        effector.rotation = slide * grip.Rotation();
        effector.bodyPull = target->bodyPull;
        // The pose above is still refreshed, but the weights are left alone.
        if (IsPaused(hand)) continue;

        // With a reach time of 0.05 s, a frame of 1/60 s adds a third.
        progress = target->reachTime > 0 ? MoveTowards(progress, 1, FrameTime() / target->reachTime) : 1;
        // A weight that is already higher is kept.
        effector.positionWeight = std::max(effector.positionWeight, progress);
        effector.rotationWeight = std::max(effector.rotationWeight, progress);
    }
}

}  // namespace engine
