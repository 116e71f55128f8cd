// Passing the dragged ball from hand to hand.
#include "engine/animation/Animator.h"
#include "game/impacts/Score.h"
#include "game/player/Arm.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/player/PlayerAnims.h"

namespace game {
namespace {

using BallState = BBall::BallState;

constexpr float kNoSwitchNearRim = 35;
constexpr float kBehindBack = -0.3f;  ///< In chest space.

// A pass low in front of the body is worth more.
constexpr float kLowPassDepth = -0.1f, kLowPassHeight = 0.2f;
constexpr float kLowPassPoints = 35, kPassPoints = 10;

constexpr float kOneHandIkWeight = 0.775f;
constexpr float kBendWeight = 0.8f, kShoulderWeight = 0.5f;
// At 60 frames per second a grip closes from 0 to 1 in two frames, while a release takes twelve.
constexpr float kGripRate = 30, kReleaseRate = 5;

void SettleShoulder(const Arm& arm) {
    arm.shoulder.positionWeight =
        MoveTowards(arm.shoulder.positionWeight, kShoulderWeight, kGripRate * FrameTime());
}

void Tighten(const Arm& arm) {
    arm.MoveHandWeights(1, kGripRate * FrameTime());
    arm.bend.weight = MoveTowards(arm.bend.weight, kBendWeight, kGripRate * FrameTime());
    SettleShoulder(arm);
}

void Loosen(const Arm& arm) {
    arm.MoveHandWeights(0, kReleaseRate * FrameTime());
    const float bendRate = arm.side == Hand::right ? kGripRate : kReleaseRate;
    arm.bend.weight = MoveTowards(arm.bend.weight, 0, bendRate * FrameTime());
    SettleShoulder(arm);
}

}  // namespace

// How far sideways the ball must be for a pass depends on where it is: at x = 0.3 it changes hands
// above the head, where the limit is 0.25, but not in front of the chest, where it is 0.42.
// Between bothHandRange and the limit nothing happens, so a ball hovering near one border does not
// flip back and forth between grips.
void IKRays::SwitchCheck() {
    const auto holding = HoldingHands();
    if (rimDistance <= kNoSwitchNearRim || !holding || !ball.canSwitch || runningTrick) return;

    const Vec3 point = ball.relativePoint;
    double threshold = ball.damper;
    if (point.y > ball.aboveHeadY) {
        // damperAboveHead also serves as the height limit in the next test, so changing it moves
        // both.
        threshold = ball.damperAboveHead;
    } else if (point.y < ball.damperAboveHead && point.z < kBehindBack) {
        threshold = ball.damperBehindBack;
    }

    if (std::abs(point.x) > threshold) {
        const Hands side = point.x < 0 ? Hands::left : Hands::right;
        // lHandOnce and rHandOnce let a hand take the ball once; it can do so again after the
        // other hand or both have had it.
        if (holding != side && (side == Hands::left ? lHandOnce : rHandOnce) && ballTouch) {
            if (ReachForBall(side)) ball.ball->SetParent(player.playerObj);
            PassToOneHand(side);
        }
    }
    if (std::abs(point.x) < ball.bothHandRange && !startBothHands) PassToBothHands();
}

// Leaves a paused interaction as it is and returns false; SwitchCheck then keeps the ball's parent
// too, but still makes the pass.
bool IKRays::ReachForBall(Hands hand) {
    const Hand side = Arm(*scripts.ik, hand).side;
    if (scripts.interaction->IsPaused(side)) return false;
    scripts.interaction->Start(side, *scripts.ballTarget);
    return true;
}

void IKRays::PassToOneHand(Hands hand) {
    StartRoutine(SwitchToOneHand(hand));
    TakeInOneHand(hand);
    canBeTwoHands();
}

void IKRays::PassToBothHands() {
    ReachForBall(Hands::left);
    ReachForBall(Hands::right);
    StartRoutine(SwitchToBothHands());
    // Keeps SwitchCheck from starting this again, and makes OnAfterFrame call BothHands every
    // frame while it is set.
    startBothHands = true;
}

void IKRays::TakeInOneHand(Hands hand) {
    const bool left = hand == Hands::left;
    Arm(*scripts.ik, hand).shoulder.target = ball.ballVis;
    Arm(*scripts.ik, Other(hand)).shoulder.target = left ? handles.rElbowHandle : handles.lElbowHandle;
    scripts.ik->weight = kOneHandIkWeight;
    if (left ? lHandOnce : rHandOnce) {
        lHandOnce = !left;
        rHandOnce = left;
    }

    const auto holding = HoldingHands();
    // A hand that already has the ball stops here, so one pass scores once.
    if (!holding || holding == hand) return;
    scripts.bBall->SetCurrentBallState(left ? BallState::leftHand : BallState::rightHand);
    // At z = 0 a ball at height 0.15 earns 35 points, one at 0.3 earns 10.
    const bool low = ball.relativePoint.z > kLowPassDepth && ball.relativePoint.y < kLowPassHeight;
    scripts.score->scoreCalc += low ? kLowPassPoints : kPassPoints;
}

void IKRays::BothHands() {
    scripts.ik->leftShoulder.target = handles.lElbowHandle;
    scripts.ik->rightShoulder.target = handles.rElbowHandle;
    scripts.ik->weight = 1;
    lHandOnce = rHandOnce = true;

    const auto holding = HoldingHands();
    // Later calls, made once both hands hold the ball, must not get past this: they would clear
    // wasLeft and wasRight, which tell BallSetUp and PlayTrick which hand had it before.
    if (!holding || holding == Hands::both) return;
    wasLeft = holding == Hands::left;
    wasRight = holding == Hands::right;
    scripts.bBall->SetCurrentBallState(BallState::bothHands);
}

// Sets its flags before testing ballTouch, so a two-handed switch under way ends even if this one
// does nothing more. The giver loosens only once the taker holds, so the ball is never without a
// hand.
Routine IKRays::SwitchToOneHand(Hands hand) {
    const bool left = hand == Hands::left;
    startLeftSwitch = left;
    startRightSwitch = !left;
    startBothSwitch = false;
    if (!ballTouch) co_return;

    const Arm taker(*scripts.ik, hand);
    const Arm giver(*scripts.ik, Other(hand));
    const char* const releaseParameter = left ? "rightArmRelease" : "leftArmRelease";
    // A reference, not a copy: a later switch to the other hand or to both clears the flag, and
    // this loop ends at its next check.
    const bool& newestSwitch = left ? startLeftSwitch : startRightSwitch;

    while (newestSwitch && !(taker.Holds() && giver.IsFree())) {
        if (!taker.Holds()) Tighten(taker);
        // Tested anew and not as an else, so the ball changes hands in the same frame in which the
        // grip closes.
        if (taker.Holds()) {
            if (HoldingHands() && AthleteShown()) SeatVisibleBall(BallMark(hand));
            // Looked up on every pass because the behind-back flags can change meanwhile. The
            // weight is put back to 1 each time, so the real fade begins with the last pass.
            const int layer = ArmReleaseLayer(Other(hand));
            Anim().SetLayerWeight(layer, 1);
            Anim().SetBool(releaseParameter, true);
            StartRoutine(BlendOutArmReleaseWeights(layer));
            Loosen(giver);
        }
        OrientBall(hand);
        co_await NextFrame();
    }

    Anim().SetBool(releaseParameter, false);
    // SwitchToBothHands sets these flags for a ball behind the root; they are cleared only when it
    // ends a one-handed switch in front.
    if (ball.ball->LocalPosition().z > 0) rightBehindBack = leftBehindBack = false;
}

int IKRays::ArmReleaseLayer(Hands arm) const {
    using namespace animLayers;
    if (arm == Hands::right) return rightBehindBack ? kRightArmReleaseBehind : kRightArmRelease;
    return leftBehindBack ? kLeftArmReleaseBehind : kLeftArmRelease;
}

Routine IKRays::SwitchToBothHands() {
    startBothSwitch = true;
    startLeftSwitch = startRightSwitch = false;
    if (ball.ball->LocalPosition().z < 0) rightBehindBack = leftBehindBack = true;

    const Arm left(*scripts.ik, Hands::left);
    const Arm right(*scripts.ik, Hands::right);
    while (!left.Holds() || !right.Holds()) {
        Tighten(left);
        Tighten(right);
        co_await NextFrame();
        // Checked right after the wait, so that a one-handed switch begun in between does not find
        // its giving hand tightened again.
        if (!startBothSwitch) co_return;
    }
    OrientBall(Hands::both);
}

}  // namespace game
