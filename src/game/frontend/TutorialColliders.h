#pragma once

#include "game/common/Common.h"

namespace game {

class IKRays;
class MovementLine;

/// The tutorial's floor: a touch on it draws the preset line.
class TutorialFloorCollider : public Component {
public:
    MovementLine* movementLine = nullptr;
    REQUIRED_REFERENCES(movementLine)

    void OnTouched() override;
};

/// A box before the hoop that sends the hands to the rim, once, for the tutorial's dunk.
class TutorialHoopCollider : public Component {
public:
    IKRays* ikRays = nullptr;
    Vec3 start;  ///< Where the ball was when the reach began.
    REQUIRED_REFERENCES(ikRays)

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
