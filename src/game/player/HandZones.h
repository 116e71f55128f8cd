#pragma once

#include "game/common/Common.h"
#include "game/common/StateMachine.h"

namespace game {

/// Where around the body a hand is. It decides how deep a dragged ball goes.
enum class HandZone { side, front, back, backTop, top };

class LeftHandState : public Component, public StateMachine<HandZone> {
public:
    using LHandState = HandZone;
};

class RightHandState : public Component, public StateMachine<HandZone> {
public:
    using RHandState = HandZone;
};

/// A volume that tells the hand states when a hand's handle enters it.
class ColliderStateChange : public Component {
public:
    /// The values of `pos`.
    enum Position { kFront, kLeftSide, kTop, kBack, kRightSide, kBackTop, kPositions };

    LeftHandState* lHandState = nullptr;
    RightHandState* rHandState = nullptr;
    int pos = kFront;
    REQUIRED_REFERENCES(lHandState, rHandState)
    CHECKED_INDICES(INDEX_INTO(pos, kPositions))

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
