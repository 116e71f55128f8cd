#pragma once

#include "game/common/Common.h"

namespace game {

/// Carries the hands' grip targets after the logical ball. A dragged ball that is kept out of the body flips
/// from one side of it to the other in a frame; the grips go round instead, through the middle where both
/// hands take hold. Its object is a child of the athlete's root.
class BallGrips : public Component {
public:
    Transform* ball = nullptr;
    Transform* ballVis = nullptr;
    FullBodyIk* ik = nullptr;
    float swingSpeed = 6;  ///< Around the body, in metres per second.
    REQUIRED_REFERENCES(ball, ballVis, ik)

    void OnAfterFrame() override;

private:
    float bearing_ = 0;  ///< Radians from straight ahead.
};

}  // namespace game
