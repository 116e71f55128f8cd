#pragma once

#include "game/common/Common.h"

namespace game {

/// Keeps the side view's ball button just in front of the camera, on its line of sight to the ball.
class SideViewBallButtonScript : public Component {
public:
    static constexpr float kButtonDistance = 3;

    Transform* camT = nullptr;
    Transform* ballVis = nullptr;
    Transform* ballButton = nullptr;
    REQUIRED_REFERENCES(camT, ballVis, ballButton)

    Vec3 dir;
    Ray ray;

    void OnAfterFrame() override { StartRoutine(FollowBall()); }

private:
    Routine FollowBall();
};

}  // namespace game
