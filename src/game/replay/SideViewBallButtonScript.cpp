/*
 * Each frame starts a routine that waits for the frame's end, so the button is placed from where
 * the camera and ball are by then.
 */
#include "game/replay/SideViewBallButtonScript.h"

namespace game {

Routine SideViewBallButtonScript::FollowBall() {
    co_await EndOfFrame();
    dir = ballVis->Position() - camT->Position();
    ray = {camT->Position(), dir};
    ballButton->SetPosition(ray.PointAt(kButtonDistance));
}

}  // namespace game
