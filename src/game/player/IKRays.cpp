// The controller's frame: what the first finger picks, its release, and the crash.
#include "game/player/IKRays.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/common/Objects.h"
#include "game/common/Tags.h"
#include "game/impacts/HoopTriggers.h"
#include "game/impacts/RagdollScript.h"
#include "game/player/BBall.h"
#include "game/player/Helpers.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/MovementLine.h"
#include "game/player/PlayerAnims.h"
#include "game/player/PlayerState.h"
#include "game/player/RunOnCurve.h"
#include "game/props/PropColl.h"

namespace game {
namespace {

constexpr float kPickRayLength = 3000;
constexpr Vec3 kLostBallSpot{0, -100, 0};
constexpr float kBallBoneShift = 0.03f;

// What a lifted finger leaves behind
constexpr float kHandlePush = 0.5f;
constexpr float kFlickFlip = 10;
constexpr float kFlickTurn = 0.5f;

}  // namespace

// The three events are static and do not belong to this component, so whatever is attached here
// has to be detached in OnDisable.
void IKRays::OnEnable() {
    for (Event<>* crash :
         {&BackBoardColl::StartRagdoll, &PropColl::StartRagdoll2, &HoopHollowCol::StartRagdoll})
        crash->Attach(this, &IKRays::StartRagdoll);
}

void IKRays::OnDisable() {
    for (Event<>* crash :
         {&BackBoardColl::StartRagdoll, &PropColl::StartRagdoll2, &HoopHollowCol::StartRagdoll})
        crash->Detach(this, &IKRays::StartRagdoll);
}

void IKRays::OnFirstFrame() {
    Anim().Rebind();
    if (ballTouch) SeatVisibleBall(ball.rHandBallMark);
    // From here on BallRot measures and turns the ball at the end of each frame, until runRotate
    // is cleared.
    StartRoutine(BallRot());
}

void IKRays::OnFrame() {
    GuardAgainstFall();
    // BallPositioning measures the arms' reach from these three points, so they have to follow the
    // body.
    ArmRayOriginL = player.lShoulder->Position();
    ArmRayOriginR = player.rShoulder->Position();
    ArmRayOriginB = player.neck->Position();

    if (input::Pressed(1) && !scripts.state->StateIs(GameState::grounded)) StartRoutine(RunTrick());
    if (input::KeyPressed('j')) scripts.moveOnCurve->SetEnabled(!scripts.moveOnCurve->IsEnabled());
    // Pick comes before Release so that a press and lift within one frame can still be cleared;
    // the other way round the handle would stay held.
    if (input::Fire1Pressed()) Pick();
    if (input::Fire1Released()) Release();

    // ballPos still holds the previous frame's position here, which makes this the direction of
    // travel; overwriting it first would leave no difference.
    ballDir = Normalized(ball.ball->Position() - ball.ballPos);
    ball.ballPos = ball.ball->Position();
}

// Acts once, when the visible ball sinks below height zero while the athlete is shown. Both balls
// lose their parents, so that nothing carries them away from the spot where they are parked.
void IKRays::GuardAgainstFall() {
    if (!checkBallOnce || !AthleteShown() || ball.ballVis->Position().y >= 0) return;
    checkBallOnce = false;
    scripts.bBall->ExplodeSafe();
    for (Transform* lost : {ball.ballVis, ball.ball}) {
        lost->SetParent(nullptr);
        lost->SetPosition(kLostBallSpot);
    }
}

// The first matching tag decides which flags are set, and Release reads those flags to choose how
// the gesture ends. A ray that hits nothing leaves the state as it was.
void IKRays::Pick() {
    ray = cam->ScreenPointToRay(input::Pointer());
    const auto hit = Raycast(ray, kPickRayLength);
    if (!hit) return;

    Object* touched = hit->object;
    if (touched->HasTag(tags::kHandle)) {
        PickLimb(touched, nullptr);
    } else if (touched->HasTag(tags::kLHandHandle)) {
        PickLimb(handles.lHandHandle, &lHandleHit);
    } else if (touched->HasTag(tags::kRHandHandle)) {
        PickLimb(handles.rHandHandle, &rHandleHit);
    } else if (touched->HasTag(tags::kLFootHandle)) {
        PickLimb(handles.lFootHandle, &lFootHandleHit);
    } else if (touched->HasTag(tags::kRFootHandle)) {
        PickLimb(handles.rFootHandle, &rFootHandleHit);
    } else if (touched->HasTag(tags::kPlayer)) {
        scripts.moveOnCurve->IKOff();
        Anim().SetBool("flip", true);
        playerHit = true;
        handle = touched;
        // runSpin is false while a body gesture runs, so another touch does not start a second
        // SpinObject beside it.
        if (runSpin) StartRoutine(SpinObject());
    } else if (touched->HasTag(tags::kJumpButton)) {
        scripts.state->SetCurrentState(GameState::prepareToJump);
        jumpButtonHit = true;
        // The button stands in for the body: the gesture holds the athlete, while the button
        // itself is kept for ShowAirButtons to hide.
        handle = player.playerObj;
        jumpButton = touched;
        if (runSpin) StartRoutine(SpinObject());
    } else if (touched->HasTag(tags::kBallTouch) && !scripts.state->StateIs(GameState::grounded)) {
        ballTouch = ballHit = true;
        // Has to be set before BallGrab starts, because that routine remembers the handle and
        // stops once it changes.
        handle = touched;
        if (runBallGrab) StartRoutine(BallGrab());
    }
}

// `sideFlag` is null for a plain handle, which has no flag of its own; handleHit is set for every
// limb.
void IKRays::PickLimb(Transform* limbHandle, bool* sideFlag) {
    scripts.moveOnCurve->smoothIk = true;
    handleHit = true;
    if (sideFlag) *sideFlag = true;
    handle = limbHandle;
    StartRoutine(DragObject());
}

void IKRays::Release() {
    // A finger lifted in the run is the jump, and the take-off will end its gesture.
    const bool running = scripts.state->StateIs(GameState::running);
    if (playerHit) {
        Anim().SetBool("flip", false);
        if (running) return;
        scripts.moveOnCurve->smoothIk = true;
        ReleaseBody();
    } else if (jumpButtonHit) {
        if (running) return;
        ShowAirButtons();
        ReleaseBody();
    } else if (handleHit || lHandleHit || rHandleHit || ballHit) {
        // Feet come here too, since PickLimb sets handleHit for them. A handle without a rigid
        // body gets no push but is still cleared.
        if (RigidBody* body = HandleBody()) body->AddRelativeForce(objVelocity * kHandlePush);
        ClearPick();
    }
}

// Only the direction of the drag survives as velocity, not its speed. HandleBody reads `handle`,
// so the push has to come before ClearPick.
void IKRays::ReleaseBody() {
    if (RigidBody* body = HandleBody()) body->SetVelocity(Normalized(objVelocity));
    ClearPick();
    scripts.runOnCurve->Reset();
    if (!scripts.state->IsOnGround()) return;
    // Vertical pointer speed flips the athlete about its own right axis, and sideways speed turns
    // it about the world's up axis. A speed of 2 gives an impulse of 20 for the flip but only 1
    // for the turn.
    player.playerRb->AddRelativeTorque(kRight * mouse.speedY * kFlickFlip, ForceMode::impulse);
    player.playerRb->AddTorque(kUp * -mouse.speedX * kFlickTurn, ForceMode::impulse);
}

// Clearing the handle also ends a running BallGrab, whose loop compares it with what was grabbed.
// ballTouch stays set, as it records that the ball was ever picked.
void IKRays::ClearPick() {
    handle = nullptr;
    playerHit = jumpButtonHit = ballHit = false;
    handleHit = lHandleHit = rHandleHit = lFootHandleHit = rFootHandleHit = false;
}

void IKRays::ShowAirButtons() {
    if (jumpButton) jumpButton->SetActive(false);
    if (scripts.moveline->useSideViewCam) {
        SetAllActive({sideViewPlayerButton, sideViewBallButton}, true);
    } else {
        SetAllActive({mainCamPlayerButton, mainCamBallFollowButton}, true);
    }
}

void IKRays::StartRagdoll() {
    // The exchange comes first, so of several crash events only the first gets past this line
    // while runOneTime2 is not set again.
    if (!std::exchange(runOneTime2, false) || !player.playerObj || !AthleteShown()) return;
    LetBallGo();
    scripts.ragdoll->PlaceRagdoll(playerMoveDir);
}

void IKRays::LetBallGo() {
    currentBallPos = ball.ball->Position();
    currentBallVisPos = ball.ballVis->Position();
    scripts.bBall->LetGo();
}

void IKRays::InitiateBallRightHand() {
    SeatVisibleBall(ballBone);
    ball.ball->SetParent(player.playerObj);
    // This holds only until BallRot next measures relativePoint.
    ball.relativePoint = Ball::kFarRight;
}

void IKRays::StartBallBoneAdjRight() {
    StartRoutine(ShiftBallBone(-kBallBoneShift));
}

void IKRays::StartBallBoneAdjLeft() {
    StartRoutine(ShiftBallBone(kBallBoneShift));
}

void IKRays::StopBallBoneAdj() {
    StartRoutine(ShiftBallBone(0));
}

// The offset is set, not added, so repeated calls do not pile up: the right adjustment gives
// -0.03, the left 0.03 and the stop 0.
Routine IKRays::ShiftBallBone(float x) {
    co_await EndOfFrame();
    ballBone->SetLocalPosition({x, 0, 0});
}

Animator& IKRays::Anim() const {
    return *scripts.anims->anim;
}

RigidBody* IKRays::HandleBody() const {
    return handle ? handle->Get<RigidBody>() : nullptr;
}

// The ray is cut at the camera's distance from the athlete plus `offset`: with the athlete 10 away
// and an offset of 2.5, the point lies 12.5 along the ray. A negative offset brings it nearer than
// the athlete.
Vec3 IKRays::PointerPoint(float offset) {
    ray = cam->ScreenPointToRay(input::Pointer());
    return ray.PointAt(Distance(cam->Owner().Position(), player.playerObj->Position()) + offset);
}

}  // namespace game
