// Second-finger swipes, and the clip events that hand the ball on during a trick.
#include "engine/animation/Animator.h"
#include "engine/core/Screen.h"
#include "engine/ik/FullBodyIk.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/frontend/TutorialScript.h"
#include "game/player/BBall.h"
#include "game/player/Helpers.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/PlayerAnims.h"
#include "game/replay/Recorder.h"

namespace game {

void IKRays::BeginTrick() {
    if (std::exchange(canTrickSound, false)) {
        ++scripts.recorder->trickSoundInt;
        scripts.moveOnCurve->PlayTrickSound();
    }
    runningTrick = true;
    stopFadeInBody = true;
    Anim().SetLayerWeight(animLayers::kBody, 0);
}

Routine IKRays::RunTrick() {
    BeginTrick();
    SwipePath path;
    path.trickOffset = ScreenSize() * Vec2{offsetScaleX, offsetScaleY};
    path.deadZone = ScreenSize() * deadZoneScale;
    path.band = ScreenSize().y * slotScale;
    co_await EndOfFrame();

    const auto playerPoint = [this] { return Vec2{cam->WorldToScreenPoint(player.playerObj->Position())}; };
    path.startPoint = path.endPoint = input::Pointer();
    path.playerAtStart = path.playerAtEnd = playerPoint();
    while (input::Held(1)) {
        path.endPoint = input::Pointer();
        path.playerAtEnd = playerPoint();
        co_await NextFrame();
    }

    const Swipe swipe = ClassifySwipe(path);
    ReportSwipeToTutorial(swipe);
    if (const auto hands = DraggingHands()) {
        TrickHand column = hands == Hands::left ? TrickHand::left : TrickHand::right;
        if (hands == Hands::both && !wasRight) column = TrickHand::bothAfterLeft;
        trickNum = ChooseTrick(swipe, column, scripts.anims->twist, scripts.anims->flip).value_or(trickNum);
    }
    PlayTrick(trickNum);
}

void IKRays::PlayTrick(int trick) {
    scripts.ik->leftHand.SetWeights(0);
    scripts.ik->rightHand.SetWeights(0);
    const auto hands = HoldingHands();
    if (!hands) return;
    const bool left = hands == Hands::left || (hands == Hands::both && wasLeft);
    Anim().SetInt("trickNumber", trick);
    Anim().SetBool(left ? "runTrickLeft" : "runTrickRight", true);
}

void IKRays::ReportSwipeToTutorial(const Swipe& swipe) {
    const auto step = TutorialStep(scripts.tutorialScript);
    const bool endLeft = swipe.across == Swipe::Across::endLeft;
    const bool endRight = swipe.across == Swipe::Across::endRight;

    bool asked = false;
    if (step == TutorialScript::kSwitchHands) {
        asked = endLeft || (endRight && HoldingHands() == Hands::left);
    } else if (step == TutorialScript::kSwipe) {
        asked = swipe.start == Swipe::Start::startRight && endLeft;
    }
    if (asked) TutBallGrab.Raise();
}

void IKRays::StartRightBallTouch() {
    CatchBall(Hands::right, false);
}

void IKRays::StartLeftBallTouch() {
    CatchBall(Hands::left, false);
}

void IKRays::StartBothBallTouchRight() {
    CatchBall(Hands::right, true);
}

void IKRays::StartBothBallTouchLeft() {
    CatchBall(Hands::left, true);
}

void IKRays::CatchBall(Hands hand, bool withBoth) {
    // A clip may play on for a frame or two after the slam, and must not snatch the ball back.
    if (!HoldingHands()) return;

    const bool left = hand == Hands::left;
    SeatVisibleBall(BallMark(hand));
    ball.ball->SetParent(player.playerObj);
    StartRoutine(PutBallWhereSeen());
    ball.relativePoint = left ? -Ball::kFarRight : Ball::kFarRight;
    wasLeft = rHandOnce = left;
    wasRight = lHandOnce = !left;

    using enum BBall::BallState;
    scripts.bBall->SetCurrentBallState(withBoth ? bothHands : left ? leftHand : rightHand);
    if (withBoth && left) return;
    runningTrick = true;
    StartRoutine(BallFollowDuringTrick());
}

Routine IKRays::PutBallWhereSeen() {
    // Clip events come before the body is bent to the grips, so only now is the hand where it is seen. Put
    // at once where the clip has the hand, the grips would pull a hand that a drag left elsewhere over to it
    // in a single frame.
    co_await EndOfFrame();
    ball.ball->SetPosition(ball.ballVis->Position());
}

Routine IKRays::BallFollowDuringTrick() {
    while (runningTrick && AthleteShown()) {
        co_await EndOfFrame();
        ball.ball->SetPosition(ball.ballVis->Position());
    }
}

}  // namespace game
