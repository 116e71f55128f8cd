// Arming and charging the jump, and the clip events. The flight is in MoveOnCurveFlight.cpp.
#include "game/player/MoveOnCurve.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/common/Slots.h"
#include "game/common/Tags.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/impacts/Score.h"
#include "game/player/Helpers.h"
#include "game/player/IKControl.h"
#include "game/player/IKRays.h"
#include "game/player/PlayerState.h"
#include "game/player/StartRunButton.h"
#include "game/replay/Recorder.h"
#include "game/replay/SmoothLookAt.h"

namespace game {
namespace {

constexpr float kArmingRayLength = 1000;
constexpr float kMaxDragSpeed = 375;
constexpr float kChargeRate = 2;

// The fall speeds up less as the streak grows.
constexpr float kFallGrowthAtFirst = 0.0002f;
constexpr float kFallGrowthAtLast = 0.00001f;
constexpr float kFallGrowthStreaks = 40;
constexpr float kRightingPerFrame = 0.02f;  ///< Degrees.

constexpr float kHandleFadeIn = 0.3f;
constexpr float kHandleFadeOut = 0.6f;

}  // namespace

void MoveOnCurve::OnFirstFrame() {
    tutorial = score->pPrefs->GetPref(slots::kTutorialDone) == 0;
    // A streak of 0 gives 0.0002, and a streak of 20 gives the midpoint, 0.000105.
    moveSpeedInc = Lerp(kFallGrowthAtFirst, kFallGrowthAtLast, Score::dunkStreak / kFallGrowthStreaks);
    me->SetRotation(Euler(0, EulerAngles(me->Rotation()).y, 0));
    sounds.CopyFrom(Owner());
}

void MoveOnCurve::OnFrame() {
    distToEnd = Distance(me->Position(), ender->Position());
    if (state->StateIs(GameState::lineDraw)) return;

    if (!tutorial) AdjustLanding();
    // A frame of zero length would make the division blow up, so the old velocity and `previous`
    // are kept. EndFlight later passes `velocity` to the rigid body and `dir` to the ragdoll. Both
    // are measured before Fly moves the athlete, so they describe the step before this frame's.
    if (FrameTime() > 0) {
        dir = me->Position() - previous;
        velocity = dir / FrameTime();
        previous = me->Position();
    }

    if (state->IsOnGround()) Charge();
    if (smoothIk) IKSmooth();
    // Touching the rim only suspends the flight: `toss` and `trvlSpeed` keep their values, and Fly
    // goes on from the same t once the state changes.
    if (toss && !state->StateIs(GameState::onRim)) Fly();
    if (state->StateIs(GameState::fallingDown))
        me->SetRotation(RotateTowards(me->Rotation(), Euler(0, 1, 0), kRightingPerFrame));
}

void MoveOnCurve::Charge() {
    // Arming comes before the check of `playerHit`, so the frame of the press can already charge.
    if (input::Fire1Pressed()) TryToArm();
    if (!playerHit) return;

    if (input::Fire1Held()) {
        // Without a pointer speed the last one stands, and TossHeight reads it at take-off. A
        // pointer speed of x 200 and y 400 gives (200 + 100) * 0.5 = 150; the cap of 375 is
        // reached when x and y add up to 1500.
        if (const auto pointer = PointerSpeed()) {
            speedX = pointer->x;
            speedY = pointer->y;
            speed = std::min(std::abs(0.5f * speedY + 0.5f * speedX) * 0.5f, kMaxDragSpeed);
        }
        startPos = me->Position();
        // The exchange clears the flag as it reads it, so later held frames do not start a second
        // routine that would move `power` as well.
        if (std::exchange(runPowerOnce, false)) StartRoutine(RunPowerBar());
        anim->SetBool("startJumpPrep", true);
        if (std::exchange(runTutorialPowerOnce, false)) PowerBar.Raise();
    }
    // Release only sets the pose. The athlete stays armed until the clip's event calls
    // RunJumpCurve, which clears `playerHit`.
    if (input::Fire1Released()) {
        anim->SetBool("pose", true);
        if (std::exchange(runTutorialPowerOnce2, false)) PowerBar.Raise();
    }
}

void MoveOnCurve::TryToArm() {
    const auto hit = Raycast(cam->ScreenPointToRay(input::Pointer()), kArmingRayLength, myMask);
    if (!hit) return;
    const Object& touched = *hit->object;
    if (!touched.HasTag(tags::kPlayer) && !touched.HasTag(tags::kBall) && !touched.HasTag(tags::kJumpButton))
        return;

    EnsureRecording(*recorder);
    playerHit = true;
    trvlSpeed = 0;
    look->SetEnabled(false);
}

// Swings `power` between 0 and 1 for as long as the touch is held. At a rate of 2 per second each
// way takes half a second. The exact comparisons work because MoveTowards stops on its target
// instead of passing it. When the loop ends, `power` keeps its last value for TossHeight.
Routine MoveOnCurve::RunPowerBar() {
    while (input::Held(0)) {
        power = MoveTowards(power, powerUp ? 1.0f : 0.0f, kChargeRate * FrameTime());
        if (power == 1) powerUp = false;
        if (power == 0) powerUp = true;
        jumpPower->RunPower(power);
        co_await NextFrame();
    }
}

void MoveOnCurve::PlayTrickSound() {
    sounds.Play(0);
    // The second sound is picked and stored on every call, but it is played only while the
    // recorder is recording.
    soundNum = sounds.RandomIndex(1);
    if (recorder->StateIs(RecordingState::recording)) sounds.PlayIfIdle(soundNum);
}

void MoveOnCurve::IKSmooth() {
    float& weight = ikRays->handles.handleWeight;
    weight = MoveTowards(weight, 1, kHandleFadeIn * FrameTime());
    // The fade-in stays on until both feet are at full weight too, even if the handles got there
    // first. From 0 the handles need about 3.3 seconds.
    if (ikControl->leftFootWeight == 1 && ikControl->rightFootWeight == 1 && weight == 1) smoothIk = false;
}

void MoveOnCurve::IKOff() {
    // Clearing the flag first stops IKSmooth, which would otherwise raise the same weight that the
    // routine is lowering.
    smoothIk = false;
    if (me->IsActive()) StartRoutine("IKSmoothOff", IKSmoothOff());
}

Routine MoveOnCurve::IKSmoothOff() {
    // On the rim the fade starts one frame later; it does not wait for the athlete to leave the
    // rim. A full fade takes about 1.7 seconds.
    if (state->StateIs(GameState::onRim)) co_await NextFrame();
    float& weight = ikRays->handles.handleWeight;
    while (weight > 0) {
        weight = MoveTowards(weight, 0, kHandleFadeOut * FrameTime());
        co_await NextFrame();
    }
}

void MoveOnCurve::TrickReset(int completedTrick) {
    if (!me->IsActive()) return;
    score->AddToTrickList(completedTrick);
    // Both flags are cleared, so the event need not say which side the trick ran on.
    anim->SetBool("runTrickRight", false);
    anim->SetBool("runTrickLeft", false);
    ikRays->runningTrick = false;
    ikRays->AfterPoseBlend();
    ikRays->canTrickSound = true;
}

// This and the four methods below receive clip events and pass them on to IKRays unchanged.
void MoveOnCurve::AfterPoseBlend() {
    ikRays->AfterPoseBlend();
}

void MoveOnCurve::StartRightBallTouch() {
    ikRays->StartRightBallTouch();
}

void MoveOnCurve::StartLeftBallTouch() {
    ikRays->StartLeftBallTouch();
}

void MoveOnCurve::StartBothBallTouchRight() {
    ikRays->StartBothBallTouchRight();
}

void MoveOnCurve::StartBothBallTouchLeft() {
    ikRays->StartBothBallTouchLeft();
}

}  // namespace game
