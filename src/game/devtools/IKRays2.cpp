/*
 * Turns a touch into a gesture on the athlete and decides which hand carries the ball while it is
 * not loose. A press sends a ray into the scene, and the tag it meets chooses a routine that runs
 * while the finger is down. `handle` and the hit flags carry that choice to the release, which
 * turns measured speeds into pushes and spins. `OnFrame` measures where the ball lies, and
 * `OnAfterFrame` picks the hand from those values.
 */
#include "game/devtools/IKRays2.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/common/Tags.h"
#include "game/impacts/RagdollScript.h"
#include "game/player/BBall.h"
#include "game/player/IKControl.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/PlayerAnims.h"
#include "game/player/PlayerState.h"
#include "game/player/RunOnCurve.h"

namespace game {
namespace {

using BallState = BBall::BallState;

constexpr float kPickRayLength = 1000;
constexpr float kRagdollPush = 5;
constexpr float kAnticDelay = 0.3f;

// What a lifted finger leaves behind
constexpr float kHandlePush = 0.5f;
// Impulse per unit of vertical pointer speed: a speed of 8 flips with 80 from the ground but with
// 2 at take-off.
constexpr float kGroundFlip = 10;
constexpr float kTakeOffFlip = 0.25f;
constexpr float kFlickTurn = 0.5f;

}  // namespace

void IKRays2::OnFrame() {
    if (!scripts.state->StateIs(GameState::onRim)) {
        scripts.ragdoll->PlaceRagdoll(scripts.moveOnCurve->dir * kRagdollPush);
        Log(" I dont know what hand the ball is in");
    }
    if (input::Fire1Pressed()) Pick();
    if (input::Fire1Released()) Release();

    ball.lHandDist = Distance(ball.ball->Position(), ball.lHandBallMark->Position());
    ball.rHandDist = Distance(ball.ball->Position(), ball.rHandBallMark->Position());
    ball.relativePoint = player.playerObj->InverseTransformPoint(ball.ball->Position());
}

void IKRays2::Pick() {
    ray = cam->ScreenPointToRay(input::Pointer());
    const std::optional<RayHit> hit = Raycast(ray, kPickRayLength);
    if (!hit) return;

    Object* touched = hit->object;
    if (touched->HasTag(tags::kHandle)) {
        PickLimb(touched);
    } else if (touched->HasTag(tags::kLHandHandle)) {
        PickLimb(handles.lHandHandle);
    } else if (touched->HasTag(tags::kRHandHandle)) {
        PickLimb(handles.rHandHandle);
    } else if (touched->HasTag(tags::kLFootHandle)) {
        PickLimb(handles.lFootHandle);
    } else if (touched->HasTag(tags::kRFootHandle)) {
        PickLimb(handles.rFootHandle);
    } else if (touched->HasTag(tags::kPlayer)) {
        Log(" I ran IK OFF");
        scripts.moveOnCurve->IKOff();
        scripts.anims->anim->SetBool("flip", true);
        playerHit = true;
        handle = touched;
        StartRoutine("SpinObject", SpinObject());
    } else if (touched->HasTag(tags::kJumpButton)) {
        scripts.state->SetCurrentState(GameState::prepareToJump);
        jumpButtonHit = true;
        // The body is spun, not the button, which is only kept so that the release can hide it.
        jumpButton = touched;
        handle = player.playerObj;
        StartRoutine("SpinObject", SpinObject());
    } else if (touched->HasTag(tags::kBallTouch)) {
        Log("Ray hit Ball");
        ballHit = true;
        handle = touched;
        StartRoutine("BallGrab", BallGrab());
    }
}

void IKRays2::PickLimb(Transform* limbHandle) {
    handleHit = true;
    handle = limbHandle;
    StartRoutine("DragObject", DragObject());
}

void IKRays2::Release() {
    if (playerHit || jumpButtonHit) {
        if (playerHit) scripts.anims->anim->SetBool("flip", false);
        // The flags and `handle` stay set through the delay, since `Antic` does the letting go
        // later.
        if (scripts.state->StateIs(GameState::running)) return StartRoutine("Antic", Antic());
        Log("Released the {}", playerHit ? "body" : "jump button");
        if (!playerHit) jumpButton->SetActive(false);
        LetGoOfBody();
        scripts.runOnCurve->Reset();
        if (scripts.state->IsOnGround()) Flick(kGroundFlip);
    } else if (handleHit || lHandleHit || rHandleHit || ballHit) {
        if (RigidBody* body = handle->Get<RigidBody>()) body->AddRelativeForce(objVelocity * kHandlePush);
        ClearPick();
    }
}

Routine IKRays2::Antic() {
    co_await Seconds(kAnticDelay);
    if (jumpButton) jumpButton->SetActive(false);
    LetGoOfBody();
    Log("On mouse up speed is {}", mouse.speed);
    scripts.runOnCurve->Reset();
    Flick(kTakeOffFlip);
    scripts.state->SetCurrentState(GameState::jumpingUp);
}

// Must run while `handle` is still set, and clears the pick itself. Only the direction of
// `objVelocity` counts, because it is normalised.
void IKRays2::LetGoOfBody() {
    if (RigidBody* body = handle ? handle->Get<RigidBody>() : nullptr)
        body->SetVelocity(Normalized(objVelocity));
    ClearPick();
}

// Dropping `handle` also ends the gesture routines, whose loops test it every frame.
void IKRays2::ClearPick() {
    handle = nullptr;
    playerHit = jumpButtonHit = handleHit = lHandleHit = rHandleHit = ballHit = ragdollHit = false;
}

// Vertical speed turns the body about its own right axis, sideways speed about the world's up
// axis. `flipScale` leaves the sideways turn alone.
void IKRays2::Flick(float flipScale) {
    player.playerRb->AddRelativeTorque(kRight * mouse.speedY * flipScale, ForceMode::impulse);
    player.playerRb->AddTorque(kUp * -mouse.speedX * kFlickTurn, ForceMode::impulse);
}

// With a `damper` of 0.2, a ball at x -0.3 is on the left hand's side, at 0.3 on the right's, and
// at 0.1 in both hands. A negative `damper` counts as 0.
void IKRays2::OnAfterFrame() {
    BBall& bBall = *scripts.bBall;
    if (bBall.BallStateIs(BallState::loose)) return;

    const float side = ball.relativePoint.x;
    if (side < std::min(-ball.damper, 0.0f)) {
        // A hand that already holds the ball keeps it at any distance; otherwise, beyond `maxDist`
        // the other hand takes it.
        const bool outOfReach = !bBall.BallStateIs(BallState::leftHand) && ball.lHandDist > ball.maxDist;
        outOfReach ? TakeBallRight() : TakeBallLeft();
    } else if (side > std::max(ball.damper, 0.0f)) {
        const bool outOfReach = !bBall.BallStateIs(BallState::rightHand) && ball.rHandDist > ball.maxDist;
        outOfReach ? TakeBallLeft() : TakeBallRight();
    } else {
        bBall.SetCurrentBallState(BallState::bothHands);
        lHandOnce = rHandOnce = true;
        Transform& other = wasLeft ? *handles.rHandHandle : *handles.lHandHandle;
        other.SetPosition(MoveTowards(other.Position(), ball.ball->Position(), ball.smooth));
    }
}

void IKRays2::TakeBallLeft() {
    // The latch lets the ball be seated once, not every frame; the right hand's turn or a
    // two-handed hold sets it again.
    if (!std::exchange(lHandOnce, false)) return;
    rHandOnce = wasLeft = true;
    wasRight = false;
    SeatBall(*ball.lHandBallMark);
    scripts.bBall->SetCurrentBallState(BallState::leftHand);
}

void IKRays2::TakeBallRight() {
    if (!std::exchange(rHandOnce, false)) return;
    lHandOnce = wasRight = true;
    wasLeft = false;
    SeatBall(*ball.rHandBallMark);
    scripts.bBall->SetCurrentBallState(BallState::rightHand);
}

// The offset is in world axes and does not turn with the hand. As the mark's child, the ball then
// follows it.
void IKRays2::SeatBall(Transform& mark) {
    ball.ball->SetPosition(mark.Position() + ball.offset);
    ball.ball->SetParent(&mark);
}

}  // namespace game
