/*
 * Drives the tutorial as a chain of steps kept in `tutorialCount` and `waiting_`. Events from the
 * player's scripts arrive at `AdvanceAt`, which drops those that the current step does not ask
 * for. `NextTutorialFunction` then runs the action that ends the step, and that action arms a
 * later step with `Await`. `OnCreate` and `OnEnable` decide whether any of this runs before
 * `OnFirstFrame` starts the first lesson.
 */
#include "game/frontend/TutorialScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiText.h"
#include "game/common/Objects.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/MovementLine.h"
#include "game/player/PlayerState.h"
#include "game/player/StartRunButton.h"
#include "game/replay/CamModeSwitchMainScreen.h"

namespace game {

void TutorialScript::OnCreate() {
    // The saved value can only switch the tutorial off. A zero leaves `useTutorial` as an earlier
    // load set it.
    if (pPrefScript->GetPref(slots::kTutorialDone) != 0) useTutorial = 1;
    runTutorial = !tutorialOveride && useTutorial == 0;
}

void TutorialScript::OnEnable() {
    // Worked out again because `Step15` may have set `useTutorial` since; enabling the script
    // after that attaches nothing.
    runTutorial = !tutorialOveride && useTutorial == 0;
    if (!runTutorial) return;
    TutorialTouchField::TouchedField.Attach(this, &TutorialScript::OnFieldTouched);
    MovementLine::LineDraw.Attach(this, &TutorialScript::OnLineDrawn);
    StartRunButton::StartedRun.Attach(this, &TutorialScript::OnRunStarted);
    MoveOnCurve::PowerBar.Attach(this, &TutorialScript::OnPowerBar);
    IKRays::TutBallGrab.Attach(this, &TutorialScript::OnBallGesture);
    PlayerState::SpinFlip.Attach(this, &TutorialScript::NextTutorialFunctionSpin);
}

void TutorialScript::OnDisable() {
    // The events belong to their classes and outlast this object, so a handler left attached would
    // be called on a dead script.
    TutorialTouchField::TouchedField.Detach(this, &TutorialScript::OnFieldTouched);
    MovementLine::LineDraw.Detach(this, &TutorialScript::OnLineDrawn);
    StartRunButton::StartedRun.Detach(this, &TutorialScript::OnRunStarted);
    MoveOnCurve::PowerBar.Detach(this, &TutorialScript::OnPowerBar);
    IKRays::TutBallGrab.Detach(this, &TutorialScript::OnBallGesture);
    PlayerState::SpinFlip.Detach(this, &TutorialScript::NextTutorialFunctionSpin);
}

void TutorialScript::OnFirstFrame() {
    if (!runTutorial) return;
    ikRays->tutorial = true;
    StartTutorial();
}

void TutorialScript::StartTutorial() {
    tutFloor->SetActive(true);
    camModeSwitch->UseSideCam();
    SetAllActive(hoopsColliders, false);
    SetAllActive({replayButton, helpButton, camModeButton, colorModeButton}, false);
    groundCollider2->SetEnabled(false);
    SetAllActive({fullscreenCollider, ballCollider, dunkTracker}, false);
    SetAllActive({tutorialScreen, fullScreenTouchfield}, true);
    SetAllActive({replay, restart, startRun}, false);
    SetAllActive(otherControls, false);
    Await(kWelcome, " Let's learn how to play.\n\n Touch screen to continue.");
    // `Step14` puts `target` back here before the final trick.
    targetPos = target->Position();
    touchLocation->SetActive(false);
    // The power bar reports only the court's first charge, so there must be none before its lesson.
    moveOnCurve->SetEnabled(false);
}

void TutorialScript::AdvanceAt(std::initializer_list<Step> steps) {
    // `PowerBar` shows why the step matters: raised at `kCharge` it runs `Step4`, which awaits
    // `kRelease`, so the next raise runs `Step5`. At other steps it does nothing.
    if (std::find(steps.begin(), steps.end(), tutorialCount) != steps.end()) NextTutorialFunction();
}

void TutorialScript::NextTutorialFunction() {
    // The flag is cleared before the action runs. While a routine sits in one of its waits,
    // further notifications stop here and cannot start it twice.
    if (!runTutorial || !std::exchange(waiting_, false)) return;
    switch (tutorialCount) {
        case kWelcome: StartRoutine(Step1()); break;
        case kDrawLine: Step2(); break;
        case kPressStart: StartRoutine(Step3()); break;
        case kCharge: Step4(); break;
        case kRelease: StartRoutine(Step5()); break;
        case kSpin: Step6(); break;
        case kDragBall: StartRoutine(Step10()); break;
        case kSwitchHands: StartRoutine(Step11()); break;
        case kSwipe: StartRoutine(Step13()); break;
        case kTrickOverlay: StartRoutine(Step14()); break;
        // A touch on the end screen reloads at once, ahead of the timer in `Step15`.
        case kEnd: ActiveScene().Reload(); break;
        default: StartTutorial();
    }
}

void TutorialScript::SkipTutorial() {
    // Must be saved before the reload, since the new scene's `OnCreate` reads it to leave the
    // tutorial out.
    pPrefScript->AssignSavePref(slots::kTutorialDone, 1);
    ActiveScene().Reload();
}

void TutorialScript::Await(Step step) {
    tutorialCount = step;
    waiting_ = true;
}

void TutorialScript::Await(Step step, std::string_view hint) {
    Await(step);
    SetHintText(hint);
    // Earlier steps or `CloseTextWindow` may have hidden the holder, so each new hint shows it
    // again.
    tutorialTextHolder->SetActive(true);
}

void TutorialScript::SetHintText(std::string_view text) {
    tutorialString = text;
    tutorialText->SetText(text);
}

void TutorialTouchField::Touched() {
    Log(" Touch field was touched ");
    TouchedField.Raise();
}

}  // namespace game
