#pragma once

#include "engine/ik/FullBodyIk.h"
#include "engine/ik/HandInteractions.h"
#include "game/player/IKRaysRecords.h"

namespace game {

/// One side's parts of the full-body solver, so that a rule for either hand is written once.
struct Arm {
    Arm(FullBodyIk& ik, Hands which)
        : side(which == Hands::left ? Hand::left : Hand::right),
          hand(side == Hand::left ? ik.leftHand : ik.rightHand),
          shoulder(side == Hand::left ? ik.leftShoulder : ik.rightShoulder),
          bend(side == Hand::left ? ik.leftArmBend : ik.rightArmBend) {}

    bool Holds() const { return hand.positionWeight >= 1 && hand.rotationWeight >= 1; }
    bool IsFree() const { return hand.positionWeight <= 0 && hand.rotationWeight <= 0; }
    void MoveHandWeights(float goal, float step) const {
        hand.positionWeight = MoveTowards(hand.positionWeight, goal, step);
        hand.rotationWeight = MoveTowards(hand.rotationWeight, goal, step);
    }

    Hand side;
    Effector& hand;
    Effector& shoulder;
    BendConstraint& bend;
};

constexpr Hands Other(Hands one) {
    return one == Hands::left ? Hands::right : Hands::left;
}

}  // namespace game
