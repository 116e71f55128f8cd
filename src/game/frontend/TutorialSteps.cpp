/*
 * Holds the lessons themselves. An action clears away the hints of the step just ended, sets up
 * the controls for the next lesson and arms it with `Await`. Where the athlete needs time to move,
 * the action is a routine that waits first, and notifications are ignored until it arms the step.
 * The last two actions differ: `Step14` plays the final trick without waiting for the player and
 * starts `Step15` itself.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRect.h"
#include "game/common/Objects.h"
#include "game/frontend/TutorialScript.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/impacts/Score.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/PlayerAnims.h"
#include "game/player/RunOnCurve.h"

namespace game {
namespace {

// Seconds of game time
constexpr float kRunUpTime = 2.71f;
constexpr float kRiseTime = 2;
constexpr float kHandSwitchTime = 1;
constexpr float kTrickTime = 1.25f;
constexpr float kFinalDunkTime = 3;
constexpr float kEndScreenTime = 15;

constexpr int kFinalTrickNumber = 11;
// Anchored positions of the tap hint; `AskForHandSwitch` picks one by the side to be tapped.
constexpr Vec2 kLeftTapPosition{-623, -86};
constexpr Vec2 kRightTapPosition{-250, -86};

}  // namespace

Routine TutorialScript::Step1() {
    score->PlayPopSound();
    fullScreenTouchfield->SetActive(false);
    Await(kDrawLine, " Touch the court to draw a movement line. ");
    touchLocation->SetActive(true);
    // Two conversions lay the hint over the marker on the court: `hudCam` gives the marker's place
    // on the screen, and the anchor parent turns that into its own coordinates, which the image's
    // position is measured in.
    const Vec2 spot = hudCam->WorldToScreenPoint(touchLocation->Position());
    groundTouchImage->SetAnchoredPosition(groundTouchAnchorParent->ScreenToLocal(spot));
    groundTouchImage->Owner().SetActive(true);
    ballCollider->SetActive(false);
    // The step is already armed, so the line may be drawn during this wait. `Step2` also turns
    // `ballCollider` off, so the late write below does not disturb it.
    co_await Seconds(0.25f);
    ballCollider->SetActive(false);
}

void TutorialScript::Step2() {
    score->PlayPopSound();
    groundCollider2->SetEnabled(false);
    SetAllActive({touchLocation, &groundTouchImage->Owner(), ballCollider}, false);
    SetAllActive({startRun, startApproachArrow}, true);
    Await(kPressStart, " Press the start button to begin your approach. ");
}

Routine TutorialScript::Step3() {
    score->PlayPopSound();
    SetAllActive({startApproachArrow, tutorialTextHolder, ballCollider}, false);
    co_await Seconds(kRunUpTime);
    // The run stands still until `Step5` resumes it, so the player can take as long as needed to
    // charge and release.
    runOnCurve->PauseRunForTutorial();
    moveOnCurve->SetEnabled(true);
    SetAllActive({fullscreenCollider, oneFingerTouchChargeJump}, true);
    ballCollider->SetActive(false);
    Await(kCharge, " While running, touch and hold anywhere on the screen to charge your jump power. ");
}

// Has no waits, so `kRelease` is armed before the player can let go. The release comes through the
// same `PowerBar` event as the charge.
void TutorialScript::Step4() {
    SetAllActive({oneFingerTouchChargeJump, ballCollider}, false);
    powerMeterArrow->SetActive(true);
    Await(kRelease, " Remove your finger from the screen to jump. ");
}

Routine TutorialScript::Step5() {
    score->PlayPopSound();
    runOnCurve->ResumeRunForTutorial();
    SetAllActive({tutorialTextHolder, ballCollider, powerMeterArrow}, false);
    score->PlayPopSound();
    co_await Seconds(kRiseTime);
    // Stays off through the spin, ball and trick lessons, until `Step14` needs it again.
    moveOnCurve->SetEnabled(false);
    Await(kSpin, " Touch and hold the screen. Swipe to the left to spin.\n Complete a 360 degree spin. ");
    // The tutorial's floor goes, and the two ground colliders enabled below take over.
    // `groundCollider2` had been off since `StartTutorial`.
    SetAllActive({ballCollider, spinRightFinger, tutFloor}, false);
    spinLeftFinger->SetActive(true);
    groundCollider1->SetEnabled(true);
    groundCollider2->SetEnabled(true);
}

void TutorialScript::Step6() {
    score->PlayPopSound();
    SetAllActive({spinLeftFinger, spinRightFinger, flipUpFinger, flipDownFinger}, false);
    // The only step that turns `ballCollider` on, as this is the lesson in which the ball is
    // dragged. The other actions keep it off so that touches meant for their lessons do not land
    // on the ball.
    SetAllActive({ballCollider, dragBallFinger}, true);
    Await(kDragBall, " Drag the ball to move it around ");
}

Routine TutorialScript::Step10() {
    score->PlayPopSound();
    SetAllActive({ballCollider, dragBallFinger}, false);
    bool toLeft = BallGoesLeft();
    AskForHandSwitch(toLeft);
    twoFingerTap->SetActive(true);

    // Some other trick may change hands first, and the tap that was asked for would no longer count.
    while (tutorialCount == kSwitchHands && waiting_) {
        // If the ball starts in the right hand, `toLeft` is true. Should a trick leave it in the
        // left hand, `BallGoesLeft` turns false, and the hint is swapped once for the right side.
        // Nothing is compared while a trick is running, as the hands may still change. The loop
        // tests `waiting_` again after each frame, so a tap already taken is not asked for a
        // second time.
        if (!ikRays->runningTrick && toLeft != BallGoesLeft()) AskForHandSwitch(toLeft = !toLeft);
        co_await NextFrame();
    }
}

bool TutorialScript::BallGoesLeft() const {
    // A ball held in both hands counts as going left; any state other than these two asks for the
    // right.
    return bBall->BallStateIs(BBall::BallState::rightHand) || bBall->BallStateIs(BBall::BallState::bothHands);
}

void TutorialScript::AskForHandSwitch(bool toLeft) {
    Await(kSwitchHands,
          toLeft ? " Two finger tap on the left side of the screen transfer the ball to the left hand "
                 : " Two finger tap on the right side of the screen transfer the ball to the right hand ");
    twoFingerRect->SetAnchoredPosition(toLeft ? kLeftTapPosition : kRightTapPosition);
}

Routine TutorialScript::Step11() {
    SetAllActive({ballCollider, tutorialTextHolder, twoFingerTap}, false);
    // Gives the ball time to change hands before the swipe is asked for.
    co_await Seconds(kHandSwitchTime);
    score->PlayPopSound();
    ballCollider->SetActive(false);
    Await(kSwipe,
          " Two finger touch on the right side of the screen and swipe to the left to initiate a trick ");
    twoFingerSwipeRight->SetActive(true);
}

Routine TutorialScript::Step13() {
    SetAllActive({fullscreenCollider, ikRays->sideViewPlayerButton, ballCollider, twoFingerSwipeRight},
                 false);
    SetHintText("");
    co_await Seconds(kTrickTime);
    score->PlayPopSound();
    ballCollider->SetActive(false);
    // Armed without a hint, because `TrickControlOverlay` takes its place. The touch field enabled
    // below is what lets a touch end this step.
    Await(kTrickOverlay);
    SetAllActive(hoopsColliders, true);
    SetAllActive({fullScreenTouchfield, TrickControlOverlay}, true);
    me->SetRotation(upRightRotation);
    // Without this, spin left over from the lessons would turn the athlete away from upright
    // again.
    ikRays->player.playerRb->SetAngularVelocity({});
}

Routine TutorialScript::Step14() {
    score->PlayPopSound();
    SetAllActive({TrickControlOverlay, fullScreenTouchfield, ballCollider, tutorialTextHolder}, false);
    moveOnCurve->SetEnabled(true);
    target->SetPosition(targetPos);
    co_await NextFrame();

    // Set directly and not through `Await`, so `waiting_` stays false and no touch or gesture can
    // cut into the final dunk.
    tutorialCount = kFinalTrick;
    moveOnCurve->PlayTrickSound();
    ikRays->runningTrick = ikRays->stopFadeInBody = true;
    ikRays->scripts.anims->anim->SetLayerWeight(animLayers::kBody, 0);
    ikRays->PlayTrick(kFinalTrickNumber);
    co_await Seconds(kFinalDunkTime);
    StartRoutine(Step15());
}

Routine TutorialScript::Step15() {
    score->PlayUnlockSound();
    Await(kEnd);
    SetAllActive({EndScreen, fullScreenTouchfield}, true);
    SetHintText("");
    // The saved value serves later sessions and `useTutorial` the reloads in this one. Both are
    // set before the wait, so leaving the end screen early still counts as done.
    pPrefScript->AssignSavePref(slots::kTutorialDone, 1);
    useTutorial = 1;
    co_await Seconds(kEndScreenTime);
    // For a player who does not touch the end screen within the 15 seconds.
    ActiveScene().Reload();
}

}  // namespace game
