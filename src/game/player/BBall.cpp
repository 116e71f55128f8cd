#include "game/player/BBall.h"

#include "game/common/Bodies.h"
#include "game/common/Layers.h"
#include "game/common/Objects.h"
#include "game/common/Tags.h"
#include "game/impacts/AudioClipsScript.h"
#include "game/impacts/CrowdSoundController.h"
#include "game/impacts/RagdollScript.h"
#include "game/impacts/Score.h"
#include "game/player/IKRays.h"
#include "game/player/MovementLine.h"
#include "game/props/FindCombinedSize.h"
#include "game/replay/CamModeSwitchMainScreen.h"
#include "game/replay/Recorder.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {
namespace {

constexpr int kSafeBounces = 2;
constexpr float kSafetyFuse = 3;           ///< Seconds from the first bounce.
constexpr float kTearsOffRimPower = 7500;  ///< A stronger blast ends a hang.
constexpr float kReplayDelay = 17;         ///< Seconds from the blast.
constexpr float kReplayTimeScale = 1.7f;
constexpr int kExplosionSound = 0;

}  // namespace

void BBall::OnFirstFrame() {
    sounds.CopyFrom(Owner());
}

void BBall::SetCurrentBallState(BallState state) {
    currentBallState = state;
    (state == BallState::bothHands ? lastBothHandStateChange : lastStateChange) = GameTime();
    if (state == BallState::leftHand || state == BallState::rightHand || state == BallState::bothHands) {
        wasLeft = state == BallState::leftHand;
        wasRight = state == BallState::rightHand;
        wasBoth = state == BallState::bothHands;
    }
}

void BBall::LetGo() {
    const Vec3 seenAt = ballVis->Position();
    me->SetParent(nullptr);
    me->SetPosition(seenAt);
    ballVis->SetParent(me);
    ballVis->SetLocalPosition({});
    SetCurrentBallState(BallState::loose);
    MakeDynamic(*rb);
}

void BBall::SlamDown() {
    me->SetParent(nullptr);
    rb->AddForce(-kUp, ForceMode::impulse);
}

void BBall::OnCollisionEnter(Collider& other) {
    if (explodeSafe || !other.Owner().HasTag(tags::kFloor)) return;

    soundNum = sounds.RandomIndex(kExplosionSound + 1);
    sounds.Play(soundNum);
    if (std::exchange(startCountDown, false)) StartRoutine(SureToExplode());

    if (scoreCheckCollider->IsEnabled()) {
        --Score::dunksInARow;
        --Score::dunkStreak;
        scoreCheckCollider->SetEnabled(false);
    }

    if (++bounceCount > kSafeBounces && !exploded) {
        if (power > kTearsOffRimPower) ragdoll->RemoveJoints();
        Explode();
        StartRoutine(EndRecording());
    }
}

Routine BBall::SureToExplode() {
    co_await Seconds(kSafetyFuse);
    if (bounceCount <= kSafeBounces && !exploded && recorder->StateIs(RecordingState::recording))
        ExplodeSafe();
}

void BBall::Explode() {
    camModeSwitch->UseSideCamExplode();
    me->SetPosition(ballVis->Position());
    ShowExplosion();
    if (power > kTearsOffRimPower) {
        crowdSoundController->RandomCheerOrOh();
        ReleaseRagdollFromRim();
    }
    Blast(true);
}

void BBall::ExplodeSafe() {
    explodeSafe = true;
    ShowExplosion();
    ReleaseRagdollFromRim();
    ragdoll->RemoveJoints();
    Blast(false);
}

void BBall::ShowExplosion() {
    exploded = true;
    explosionEffect->SetPosition(ikRays->ball.ball->Position());
    explosionEffect->SetActive(true);
}

void BBall::ReleaseRagdollFromRim() {
    ragdoll->startLeftHandHinge = ragdoll->startRightHandHinge = false;
    ragdoll->removedFromRim = true;
    ragdoll->leftHandRagdoll->SetTrigger(false);
    ragdoll->rightHandRagdoll->SetTrigger(false);
}

void BBall::Blast(bool spareBallMake) {
    if (player->IsActive()) ragdoll->PlaceRagdoll({});

    // Stacks come apart first: a prop that is still frozen in one would take no push.
    for (const Collider* collider : OverlapSphere(Owner().Position(), radius)) {
        if (auto* stack = collider->Owner().Get<FindCombinedSize>()) stack->ReleaseChildren();
    }
    game::Blast(power, Owner().Position(), radius, [spareBallMake](const Collider& collider) {
        const RigidBody* body = collider.Body();
        return !(spareBallMake && body && body->Owner().HasTag(tags::kBallMake));
    });

    if (power > 0) {
        ++recorder->explosionSoundInt;
        sounds.Play(kExplosionSound);
    }
}

Routine BBall::EndRecording() {
    co_await Seconds(kReplayDelay);
    const bool recorded =
        recorder->StateIs(RecordingState::recording) || recorder->index >= recorder->maxSamples;
    if (player->IsActive() || recorder->replayStarted || !recorded) co_return;
    co_await EndOfFrame();
    HandOverToReplay();
}

void BBall::HandOverToReplay() {
    recorder->StopRecording();
    recorder->PauseRecording();
    recorder->RemovePropRbs();
    ragdoll->startLeftHandHinge = ragdoll->startRightHandHinge = false;
    ragdoll->GravityOff();
    gameCam->SetDistance();
    Freeze(*rb);
    ballVis->SetParent(nullptr);

    SetAllActive({slider, keyFrameButton}, true);
    recorder->RewindToStart();
    SetTimeScale(kReplayTimeScale);
    StartReplay.Raise();
    SetAllActive({powerBar, camSwitchButton, instantReplayButton}, false);
    customDropDown->SetActive(true);

    bBallCollider->SetEnabled(false);
    ragdoll->started = false;
    moveLine->floor->layer = layers::kGroundCheck;
    recorder->explosionSoundInt = recorder->trickSoundInt = recorder->jumpSoundInt = 0;
    helpButton->SetActive(true);
    relpayCollider->SetEnabled(true);
}

void BallFloorTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(tags::kGroundCheck) && !other.Owner().HasTag(tags::kStadium)) return;
    if (recorder->StateIs(RecordingState::playing)) return;
    if (recorder->StateIs(RecordingState::paused) && std::exchange(frame, recorder->frame) == recorder->frame)
        return;
    clipScript->PlayRandomSound();
}

}  // namespace game
