/*
 * Returns the athlete, ball, floor and camera to the start of a run without loading a scene. The
 * components that have a Reset restore themselves first, then the buttons, body and ball are set
 * directly, and LeaveReplay ends the replay view.
 */
#include "game/frontend/NewBall.h"

#include "game/common/Bodies.h"
#include "game/common/Layers.h"
#include "game/impacts/HoopTriggers.h"
#include "game/impacts/RagdollScript.h"
#include "game/player/BBall.h"
#include "game/player/IKControl.h"
#include "game/player/IKRays.h"
#include "game/player/MovementLine.h"
#include "game/player/PlayerState.h"
#include "game/player/RunOnCurve.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/Recorder.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {

void NewBall::OnTouched() {
    recorder->ClearRecording();
    ikControl->leftFootWeight = ikControl->rightFootWeight = 0;
    ikControl->leftHandWeight = ikControl->rightHandWeight = 0.05f;
    hoop->coll->SetEnabled(true);
    floor->layer = layers::kGroundCheck;
    ragdoll->Reset();
    movementLine->Reset();
    runOnCurve->Reset();
    lineToRim->Reset();

    keyButton->SetActive(false);
    startRunButton->SetActive(true);
    me->SetActive(true);
    // Without this the athlete would leave startPos with the speed of the last run.
    me->Get<RigidBody>()->SetVelocity({});
    me->SetPosition(startPos);
    SetTimeScale(1);

    Freeze(*bBall->rb);
    ikRays->lHandOnce = ikRays->rHandOnce = true;
    bBall->SetCurrentBallState(BBall::BallState::rightHand);
    state->currentState = PlayerState::GameState::grounded;
    // Written together with the state, so that the change carries the time of this touch.
    state->lastStateChange = GameTime();
    LeaveReplay();
}

// Hides the replay controls and hands the camera over: camControl is disabled with both its flags
// cleared, and camLook is enabled on the athlete's target.
void NewBall::LeaveReplay() {
    slider->SetActive(false);
    playButton->SetActive(false);
    camControl->SetEnabled(false);
    dPad->SetActive(false);
    camControl->follow = camControl->lookAt = false;
    camLook->SetEnabled(true);
    camLook->frameTarget = playerCamTarget;
}

}  // namespace game
