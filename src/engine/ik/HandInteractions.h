#pragma once

#include <array>

#include "engine/Fwd.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Hand { left, right };

/// Something to take hold of.
class InteractionTarget : public Component {
public:
    /// The pose of each hand's bone when it holds on.
    Transform* leftGrip = nullptr;
    Transform* rightGrip = nullptr;
    /// A ball can be held from any side. Its grips are then posed for an arm that reaches straight ahead,
    /// and slide round it to wherever the arm comes from.
    bool round = false;
    float bodyPull = 1;       ///< Given to the effector of a hand that takes it.
    float reachTime = 0.05f;  ///< Seconds until the hand has taken hold.

    REQUIRED_REFERENCES(leftGrip, rightGrip)
};

/// Leads a solver's hand effectors to interaction targets. An interaction raises its effector's weights to 1
/// and then pauses, holding on: the effector still follows the grip, but the weights are the caller's again.
/// Add it before its solver, so that it runs first.
class HandInteractions : public Component {
public:
    FullBodyIk* solver = nullptr;

    /// Without `interrupt`, a hand that already has an interaction keeps it.
    void Start(Hand hand, InteractionTarget& target, bool interrupt = true);
    bool IsPaused(Hand hand) const;

    void OnSolve() override;

    REQUIRED_REFERENCES(solver)

private:
    struct Interaction {
        InteractionTarget* target = nullptr;
        float progress = 0;
    };

    std::array<Interaction, 2> interactions_;
};

}  // namespace engine
