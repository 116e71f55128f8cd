/*
 * Ends the run and opens its replay in a single pass. Touched updates the stored reminder counts,
 * switches colliders and buttons over, freezes the bodies and stops sampling before it pauses the
 * recorder, and then raises StartReplay.
 */
#include "game/replay/InstantReplayButton.h"

#include "engine/physics/Collider.h"
#include "game/common/Layers.h"
#include "game/common/Slots.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/impacts/RagdollScript.h"
#include "game/impacts/Score.h"
#include "game/player/IKRays.h"
#include "game/player/MovementLine.h"
#include "game/replay/Recorder.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {

void InstantReplayButton::Touched() {
    pPrefs->AssignSavePref(slots::kDunksSinceReplayReminder, 0);
    const int replays = pPrefs->GetPref(slots::kReplaysSinceShareReminder);
    // At the largest int the count stays put instead of overflowing.
    if (replays < std::numeric_limits<int>::max())
        pPrefs->AssignSavePref(slots::kReplaysSinceShareReminder, replays + 1);
    score->ShareReminder();

    helpMenuReplayButton->SetActive(true);
    helpMenuButton->SetActive(false);
    powerBar->SetActive(false);

    ragdoll->started = false;
    moveLine->floor->layer = layers::kGroundCheck;
    relpayCollider->SetEnabled(true);
    bBallCollider->SetEnabled(false);

    // Samples already taken hold their own copies of these counts, so zeroing them does not alter
    // what was recorded.
    recorder->explosionSoundInt = recorder->trickSoundInt = recorder->jumpSoundInt = 0;
    recorder->replayStarted = true;

    ikRays->SetEnabled(false);
    ragdoll->startLeftHandHinge = ragdoll->startRightHandHinge = false;
    ragdoll->GravityOff();

    recorder->RemovePropRbs();
    // StopRecording sets the state to stopped, so it has to come before PauseRecording; the other
    // way round the recorder would end up stopped.
    recorder->StopRecording();
    recorder->PauseRecording();
    ballVis->SetParent(nullptr);

    slider->SetActive(true);
    KeyButton->SetActive(true);
    camSmoothLook->SetDistance();
    SetTimeScale(Recorder::kOpeningTimeScale);
    StartReplay.Raise();

    camSwitchButton->SetActive(false);
    instantReplayButton->SetActive(false);
    customDropDown->SetActive(true);
}

}  // namespace game
