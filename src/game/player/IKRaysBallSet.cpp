// Single placements of the ball that a clip can ask for.
#include "game/player/HandZones.h"
#include "game/player/IKRays.h"

namespace game {
namespace {

// Places the logical ball and leaves the visible one alone. BallSetUp resets the depth offset,
// then either carries the ball toward the pointer or, close to the rim, moves one hand handle
// toward the rim and puts the ball in that hand. Steps are scaled by FrameTime(), so a call covers
// one frame's worth of movement.
constexpr float kSetDelay = 0.2f;
constexpr float kRigScale = 10;

// In world units
constexpr float kAtRim = 3, kRimSpeed = 2;
constexpr float kOneHandReach = 7, kBothHandsReach = 4.9f, kReachRate = 25;
constexpr float kBodyClearance = 3;

// In the root's space
constexpr float kClearsBodyHeight = 0.9f;
constexpr float kBehindBody = -0.1f, kHighestBehindBack = 0.15f, kLowestBehindHead = 0.6f;

}  // namespace

void IKRays::BallSet() {
    StartRoutine(SetBallAfterPause());
}

Routine IKRays::SetBallAfterPause() {
    co_await Seconds(kSetDelay);
    handle = handles.rHandHandle;
    BallSetUp();
}

void IKRays::BallSetUp() {
    lastMouse = ball.ball->LocalPosition();
    distanceOffset = 0;
    ApplyDepthRules(lastMouse);

    const auto hands = DraggingHands();
    if (!hands) return;
    if (rimDistance >= kAtRim) {
        PlaceBallAtPointer(*hands);
        return;
    }

    // In a two-handed hold wasLeft decides which hand leads.
    const bool left = hands == Hands::left || (hands == Hands::both && wasLeft);
    Transform& handHandle = left ? *handles.lHandHandle : *handles.rHandHandle;
    handHandle.SetPosition(
        MoveTowards(handHandle.Position(), rimTarget->Position(), kRimSpeed * FrameTime()));
    ball.ball->SetPosition((left ? player.lHand : player.rHand)->Position());
}

// ballDistance caps how far the ball gets from the reach origin, and it eases between the two
// limits so that a change of grip does not jerk the ball. At 7, a pointer 9 units away leaves the
// ball 7 units along the line.
void IKRays::PlaceBallAtPointer(Hands hands) {
    Transform& logical = *ball.ball;
    const float reach = hands == Hands::both ? kBothHandsReach : kOneHandReach;
    ball.ballDistance = MoveTowards(ball.ballDistance, reach, kReachRate * FrameTime());
    logical.SetPosition(MoveTowards(ReachOrigin(hands), PointerPoint(distanceOffset), ball.ballDistance));

    // Measuring at the ball's own height keeps the push horizontal: a ball 2 units out moves to 3
    // and stays level.
    const Vec3 originBody = WithY(player.playerObj->Position(), logical.Position().y);
    const Vec3 ballDirectionBody = logical.Position() - originBody;
    if (logical.LocalPosition().y < kClearsBodyHeight && Length(ballDirectionBody) < kBodyClearance)
        logical.SetPosition(originBody + Normalized(ballDirectionBody) * kBodyClearance);

    Vec3 local = logical.LocalPosition();
    local.y = std::max(local.y, 0.0f);
    const auto bothWithHandIn = [&](HandZone zone) {
        return hands == Hands::both &&
               (scripts.lHandState->StateIs(zone) || scripts.rHandState->StateIs(zone));
    };
    if (bothWithHandIn(HandZone::back) && local.z < kBehindBody)
        local.y = std::min(local.y, kHighestBehindBack);
    // Comes after the cap, so it wins if the hands are in different zones: 0.4 is cut to 0.15,
    // then raised to 0.6.
    if (bothWithHandIn(HandZone::backTop)) local.y = std::max(local.y, kLowestBehindHead);
    logical.SetLocalPosition(local);
}

void IKRays::BallSwitchAround() {
    StartRoutine(SwitchBallAround());
}

Routine IKRays::SwitchBallAround() {
    co_await EndOfFrame();
    const Transform& root = *player.playerObj;
    ball.ball->SetPose(root.Position() + kRigScale * root.InverseTransformPoint(ball.ballVis->Position()),
                       ball.ball->Rotation() * root.Rotation());
    playerHit = false;
}

}  // namespace game
