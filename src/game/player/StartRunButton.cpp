/*
 * Takes the player from drawing to running and arms the jump. Releasing the start button swaps the
 * controls on screen, ensures recording and starts timed routines that announce and begin the run.
 * The two mode flags, flipped by SwitchJumpModes, decide whether that release announces the run or
 * shows the separate jump button.
 */
#include "game/player/StartRunButton.h"

#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"
#include "game/common/Slots.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/player/Helpers.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/MovementLine.h"
#include "game/player/RunOnCurve.h"
#include "game/replay/SmoothLookAt.h"

namespace game {
namespace {

// Seconds after the button's release.
constexpr float kAnnounceDelay = 0.25f;
// Counted from the release, not from the announcement, so in the first mode StartedRun is raised
// about half a second before the run.
constexpr float kRunDelay = 0.75f;

}  // namespace

void StartRunButton::OnClickDown() {
    StartedRunDown.Raise();
    colorModeButton->SetActive(false);
}

void StartRunButton::OnClickUp() {
    if (mode1) {
        if (!TutorialStep(tutorialScript))
            (moveLine->useSideViewCam ? fullScreenButtonSideCam : fullScreenButton)->SetActive(true);
        if (pPrefs->GetPref(slots::kTutorialDone) == 1) instantReplayButton->SetActive(true);
        helpMenuButton->SetActive(false);
        helpMenuReplayButton->SetActive(false);
        // The second mode does not get here, so its run begins without StartedRun.
        StartRoutine(StartRunWait());
    } else if (mode2) {
        jumpButton->SetActive(true);
    }
    startImage->SetEnabled(false);
    startText->SetActive(false);
    StartRecording();
    moveLine->Owner().Parent()->SetActive(false);
}

void StartRunButton::StartRecording() {
    EnsureRecording(*recorder);
    StartRoutine(RunStarter());
}

Routine StartRunButton::StartRunWait() {
    co_await Seconds(kAnnounceDelay);
    StartedRun.Raise();
}

Routine StartRunButton::RunStarter() {
    co_await Seconds(kRunDelay);
    runOnCurve->StartRun();
    me->SetActive(false);
}

void SwitchJumpModes::OnTouched() {
    // Exactly one mode is on afterwards, whatever the flags were: if both were true, mode2 stays
    // true and mode1 becomes false.
    startRunButton->mode2 = startRunButton->mode1;
    startRunButton->mode1 = !startRunButton->mode2;
    buttonImage->color = startRunButton->mode2 ? onColor : offColor;
}

void JumpButton::OnTouched() {
    Log("I am hitting the the jump Button");
    moveOnCurve->playerHit = true;
    // Placing the control point also rewinds the flight.
    if (!moveOnCurve->toss) moveOnCurve->TossHeight();
    moveOnCurve->look->SetEnabled(false);
    EnsureRecording(*recorder);
}

void JumpPowerBar::RunPower(float percent) {
    power->fillAmount = percent;
}

}  // namespace game
