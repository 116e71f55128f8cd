#include "game/player/BallGrips.h"

#include "engine/ik/FullBodyIk.h"

namespace game {

void BallGrips::OnAfterFrame() {
    const Transform& root = *Owner().Parent();
    Owner().SetRotation(ball->Rotation());

    // Until a drag leads a hand, be ready to start from where the ball is seen.
    if (ik->leftHand.positionWeight == 0 && ik->rightHand.positionWeight == 0) {
        const Vec3 seen = root.InverseTransformPoint(ballVis->Position());
        bearing_ = std::atan2(seen.x, seen.z);
    }

    const Vec3 goal = root.InverseTransformPoint(ball->Position());
    const float radius = Length(WithY(goal, 0));
    const float turn = std::remainder(std::atan2(goal.x, goal.z) - bearing_, 2 * kPi);
    if (radius > 0) bearing_ += MoveTowards(0, turn * radius, swingSpeed * FrameTime()) / radius;
    Owner().SetLocalPosition({radius * std::sin(bearing_), goal.y, radius * std::cos(bearing_)});
}

}  // namespace game
