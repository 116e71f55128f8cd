#include "engine/ik/HandInteractions.h"

#include "engine/core/Time.h"
#include "engine/ik/FullBodyIk.h"
#include "engine/scene/Object.h"

namespace engine {

void HandInteractions::Start(Hand hand, InteractionTarget& target, bool interrupt) {
    Interaction& interaction = interactions_[static_cast<int>(hand)];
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
        effector.position = grip.Position();
        effector.rotation = grip.Rotation();
        effector.bodyPull = target->bodyPull;
        if (IsPaused(hand)) continue;

        progress = target->reachTime > 0 ? MoveTowards(progress, 1, FrameTime() / target->reachTime) : 1;
        effector.positionWeight = std::max(effector.positionWeight, progress);
        effector.rotationWeight = std::max(effector.rotationWeight, progress);
    }
}

}  // namespace engine
