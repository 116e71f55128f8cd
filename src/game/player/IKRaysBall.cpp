// The held ball: where it is against the chest, how it is turned, and dragging it around the body.
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/frontend/TutorialScript.h"
#include "game/player/BBall.h"
#include "game/player/HandZones.h"
#include "game/player/Helpers.h"
#include "game/player/IKRays.h"

namespace game {
namespace {

using BallState = BBall::BallState;

// In chest space
constexpr float kBallParameterRate = 0.25f;
constexpr float kLowestGrip = -0.23f, kGripRange = 0.8f;
constexpr float kBehindChest = 0.15f, kBehindHeadHeight = 0.25f;
constexpr float kClearsBodyHeight = 0.6f;

// In world units
constexpr float kBodyClearance = 6;
constexpr float kRimPullRange = 20, kRimPullSpeed = 15;
constexpr Vec3 kAboveRim{0, 7, 0};

// The depth rules
constexpr float kDeepest = 2.5f, kNearest = -3.5f, kBesideBody = 1;
constexpr float kDepthRate = 20, kZoneDepthRate = 11.5f;
constexpr float kSidewaysStep = 0.03f;
constexpr float kOverheadHeight = 0.9f, kOverheadDepth = 0.5f, kOverheadHeading = 0.2f;

/// The depth for a ball in a hand at the body's side: inwards it passes behind the body when it rises and in
/// front when it sinks.
std::optional<float> SideDepth(float inward, float rise) {
    // Moving outwards brings the ball beside the body. A sideways step within 0.03, or an inward
    // one without any rise, decides nothing and the depth stays as it is.
    if (inward < -kSidewaysStep) return kBesideBody;
    if (inward > kSidewaysStep && rise != 0) return rise > 0 ? kDeepest : kNearest;
    return std::nullopt;
}

/// The depth for a ball at `local` that both hands carry over the head.
std::optional<float> OverheadDepth(Vec3 local, float heading) {
    // At height 1 and z 0, a heading of 0.5 gives 2.5 and one of -0.5 gives -3.5. Each z test
    // stops the push once the ball is half a unit past the chest on that side, and a heading
    // within 0.2 decides nothing.
    if (local.y <= kOverheadHeight) return std::nullopt;
    if (heading > kOverheadHeading && local.z > -kOverheadDepth) return kDeepest;
    if (heading < -kOverheadHeading && local.z < kOverheadDepth) return kNearest;
    return std::nullopt;
}

}  // namespace

// The order matters: OrientBall works from the visRelative and yLerpScale values measured earlier
// in the same pass.
Routine IKRays::BallRot() {
    while (runRotate) {
        co_await EndOfFrame();
        playerMoveDir = player.playerObj->Position() - lastPos;
        lastPos = player.playerObj->Position();

        visRelative = chestBone->InverseTransformPoint(ball.ballVis->Position());
        // runBallGrab is true while no drag runs, so a drag measures the visible ball here and any
        // other time the logical one.
        ball.relativePoint =
            runBallGrab ? chestBone->InverseTransformPoint(ball.ball->Position()) : visRelative;
        chestBonePosition = chestBone->Position();

        if (AthleteShown()) {
            // The sideways and depth parameters creep by at most 0.25 a second, so a ball that
            // changes sides does not make the pose jump; the height is passed on directly.
            ballRelX = MoveTowards(ballRelX, visRelative.x, kBallParameterRate * FrameTime());
            ballRelZ = MoveTowards(ballRelZ, visRelative.z, kBallParameterRate * FrameTime());
            Anim().SetFloat("ballRelX", ballRelX);
            Anim().SetFloat("ballRelY", visRelative.y);
            Anim().SetFloat("ballRelZ", ballRelZ);
        }

        // A height of -0.23 gives 0, 0.17 gives 0.5 and 0.57 gives 1; heights outside that range
        // are not clamped here. Adj1 runs from 0 to 1 over the lower half and Adj2 over the upper
        // half.
        yLerpScale = (visRelative.y - kLowestGrip) / kGripRange;
        yLerpScaleAdj1 = 2 * yLerpScale;
        yLerpScaleAdj2 = 2 * (yLerpScale - 0.5f);
        if (const auto hands = HoldingHands()) OrientBall(*hands);
    }
}

void IKRays::OrientBall(Hands hands) {
    // One hand blends in two legs that meet at the middle pose: at a yLerpScale of 0.75, Adj2 is
    // 0.5, halfway from mid to up.
    const auto byHeight = [this](Quat down, Quat mid, Quat up) {
        return yLerpScale < 0.5f ? Lerp(down, mid, yLerpScaleAdj1) : Lerp(mid, up, yLerpScaleAdj2);
    };
    Quat blend;
    if (hands == Hands::right) {
        blend = byHeight(rightHandDown, rightHandMid, rightHandUp);
    } else if (hands == Hands::left) {
        blend = byHeight(leftHandDown, leftHandMid, leftHandUp);
    } else {
        Quat low = bothHandsDown;
        // Behind the chest the low pose depends on whether the ball is above or below 0.25; at
        // exactly that height bothHandsDown stays.
        if (visRelative.z < kBehindChest && visRelative.y != kBehindHeadHeight)
            low = visRelative.y > kBehindHeadHeight ? bothHandsBehindHeadDown : bothHandsBehindBackDown;
        blend = Lerp(low, bothHandsUp, yLerpScale);
    }
    // The blend is relative to the body, so the grips turn along when the athlete spins or flips.
    ball.ball->SetRotation(player.playerObj->Rotation() * blend);
}

std::optional<Hands> IKRays::HoldingHands() const {
    switch (scripts.bBall->currentBallState) {
        case BallState::rightHand: return Hands::right;
        case BallState::leftHand: return Hands::left;
        case BallState::bothHands: return Hands::both;
        default: return std::nullopt;
    }
}

// A two-handed hold that came from neither hand gives nothing, so BallGrab then leaves the ball
// where it is, though its depth rules and SwitchCheck still run.
std::optional<Hands> IKRays::DraggingHands() const {
    const auto hands = HoldingHands();
    return hands == Hands::both && !wasLeft && !wasRight ? std::nullopt : hands;
}

Routine IKRays::BallGrab() {
    // The take-off takes the handle away, also from under a finger.
    Transform* const grabbed = handle;
    // Runs before the first wait, so runBallGrab is already false when another touch could ask for
    // a second drag.
    BeginBallDrag();
    co_await NextFrame();
    stopFadeInBody = false;
    StartRoutine(FadeInBodyBlend());

    while (input::Held(0) && handle == grabbed) {
        ApplyDepthRules(ball.ballVis->LocalPosition());
        rimDistance = Distance(handle->Position(), rimTarget->Position());
        // This close to the rim the finger no longer steers. Once the visible ball is above the
        // rim point, the logical one is drawn at 15 units a second to a spot 7 above that point.
        if (rimDistance < kRimPullRange) {
            co_await EndOfFrame();
            // The athlete may have been hidden during the wait. Breaking out, unlike returning,
            // still runs the clean-up below the loop.
            if (!AthleteShown()) break;
            if (ball.ballVis->Position().y > RimPoint().y) {
                ball.ball->SetPosition(
                    MoveTowards(ball.ball->Position(), RimPoint() + kAboveRim, kRimPullSpeed * FrameTime()));
            }
        } else if (const auto hands = DraggingHands()) {
            // The finger's travel since the start is added to the ball's starting place, so the
            // ball does not jump to the finger; BallPositioning then limits the result.
            ball.ball->SetPosition(ballGrabStart + (PointerPoint(distanceOffset) - mouseStart));
            BallPositioning(*hands);
        }
        SwitchCheck();
        co_await NextFrame();
    }

    // Every way out of the loop has to pass here, or Pick would start no further drag.
    runBallGrab = true;
    StartRoutine(FadeOutBodyBlend());
    if (TutorialStep(scripts.tutorialScript) == TutorialScript::kDragBall) TutBallGrab.Raise();
}

void IKRays::BeginBallDrag() {
    runningTrick = false;
    runBallGrab = false;
    playerControl = true;
    mouseStart = GetStartPoint();
    ballGrabStart = ball.ballVis->Position();
    lastMouse = ball.ballVis->LocalPosition();
    distanceOffset = 0;
    // The logical ball starts from where the ball is seen, so the drag begins without a jump.
    ball.ball->SetPosition(ballGrabStart);

    const auto hands = HoldingHands();
    if (hands == Hands::both) {
        PassToBothHands();
    } else if (hands) {
        ReachForBall(*hands);
        PassToOneHand(*hands);
    }
}

// Needs `handle` to be set. The depth is settled first because PointerPoint depends on it.
Vec3 IKRays::GetStartPoint() {
    ApplyDepthRules(ball.ball->LocalPosition());
    rimDistance = Distance(handle->Position(), rimTarget->Position());
    return PointerPoint(distanceOffset);
}

// Eases distanceOffset towards the depth that suits the hold and the hand's zone; where no rule
// decides, it keeps its value. At 20 units a second, a frame of 0.02 seconds moves it by 0.4.
void IKRays::ApplyDepthRules(Vec3 local) {
    const HandZone left = scripts.lHandState->currentState;
    const HandZone right = scripts.rHandState->currentState;
    const auto hands = HoldingHands();

    std::optional<float> depth;
    if ((hands == Hands::left && left == HandZone::side) ||
        (hands == Hands::right && right == HandZone::side)) {
        // lastMouse advances only in this branch, so the step covers the movement since the last
        // side-zone pass. Inwards is +x for the left hand and -x for the right, hence the changed
        // sign.
        const Vec3 step = local - std::exchange(lastMouse, local);
        depth = SideDepth(hands == Hands::left ? step.x : -step.x, step.y);
    } else if (hands == Hands::both && (right == HandZone::top || right == HandZone::backTop)) {
        depth = OverheadDepth(ball.ball->LocalPosition(), ballDir.z);
    } else if (left == HandZone::front || left == HandZone::back) {
        const float limit = left == HandZone::front ? kDeepest : kNearest;
        distanceOffset = MoveTowards(distanceOffset, limit, kZoneDepthRate * FrameTime());
    }
    if (depth) distanceOffset = MoveTowards(distanceOffset, *depth, kDepthRate * FrameTime());
}

// The ball is first pulled within reach and then pushed out of an upright cylinder of radius 6
// around the chest, so the clearance has the last word. A ball 4 from the axis goes out to 6 in
// the same direction; from a relative height of 0.6 upwards it may pass over the body.
Vec3 IKRays::BallPositioning(Hands hand) {
    const Vec3 origin = ReachOrigin(hand);
    const float limit = hand == Hands::both   ? player.bothHandsExtenLimit
                        : hand == Hands::left ? player.leftArmExtendLimit
                                              : player.rightArmExtendLimit;
    ball.ballDirection = ball.ball->Position() - origin;
    // Starting from the origin, this keeps a ball that is within the limit and puts a farther one
    // at the limit on the same line.
    Vec3 position = MoveTowards(origin, ball.ball->Position(), limit);

    // The axis point is taken at the ball's own height, so only the horizontal distance counts.
    const Vec3 bodyAxis = WithY(chestBonePosition, position.y);
    const float ballDist = Distance(position, bodyAxis);
    if (ball.relativePoint.y < kClearsBodyHeight && ballDist < kBodyClearance) {
        const Vec3 newDir = Normalized(position - bodyAxis);
        position = bodyAxis + newDir * kBodyClearance;
    }

    ball.ball->SetPosition(position);
    return position;
}

Vec3 IKRays::ReachOrigin(Hands hands) const {
    return hands == Hands::both ? ArmRayOriginB : hands == Hands::left ? ArmRayOriginL : ArmRayOriginR;
}

// The parent is set first, so that the zero offset is measured from the new mark.
void IKRays::SeatVisibleBall(Transform* mark) {
    ball.ballVis->SetParent(mark);
    ball.ballVis->SetLocalPosition({});
}

}  // namespace game
