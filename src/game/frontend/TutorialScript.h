#pragma once

#include <string>

#include "game/common/Common.h"

namespace game {

class BBall;
class CamModeSwitchMainScreen;
class IKRays;
class MoveOnCurve;
class PlayerPrefScript;
class RunOnCurve;
class Score;

/// Teaches the controls on a real run: each step shows a hint and waits for the player to follow it.
class TutorialScript : public Component {
public:
    /// The values of `tutorialCount`, named after what each waits for.
    enum Step {
        kWelcome = 1,
        kDrawLine = 2,
        kPressStart = 3,
        kCharge = 4,
        kRelease = 5,
        kSpin = 6,
        kDragBall = 10,
        kSwitchHands = 11,
        kSwipe = 13,
        kTrickOverlay = 14,
        kFinalTrick = 15,
        kEnd = 16,
    };

    /// Non-zero: no tutorial in later loads.
    static inline int useTutorial = 0;

    bool tutorialOveride = false;  ///< Development switch: never run.
    bool runTutorial = false;
    int tutorialCount = 0;

    CamModeSwitchMainScreen* camModeSwitch = nullptr;
    Score* score = nullptr;
    PlayerPrefScript* pPrefScript = nullptr;
    IKRays* ikRays = nullptr;
    RunOnCurve* runOnCurve = nullptr;
    MoveOnCurve* moveOnCurve = nullptr;
    BBall* bBall = nullptr;
    Camera* hudCam = nullptr;

    Transform* me = nullptr;  ///< The athlete, set upright before the final trick.
    Quat upRightRotation;
    Transform* target = nullptr;  ///< Put back at `targetPos` before the final trick.
    Vec3 targetPos;

    // The court
    Collider* groundCollider1 = nullptr;
    Collider* groundCollider2 = nullptr;
    Object* tutFloor = nullptr;
    std::vector<Object*> hoopsColliders;
    Object* fullscreenCollider = nullptr;
    Object* ballCollider = nullptr;
    Object* touchLocation = nullptr;

    // The ordinary controls
    Object* replay = nullptr;
    Object* restart = nullptr;
    Object* startRun = nullptr;
    Object* replayButton = nullptr;
    Object* helpButton = nullptr;
    Object* camModeButton = nullptr;
    Object* colorModeButton = nullptr;
    Object* dunkTracker = nullptr;
    std::vector<Object*> otherControls;  ///< Whatever else could lead a lesson astray.

    // Hints
    Object* tutorialScreen = nullptr;  ///< Holds all of these, and the skip button.
    Object* fullScreenTouchfield = nullptr;
    UiRect* groundTouchImage = nullptr;
    UiRect* groundTouchAnchorParent = nullptr;
    Object* tutorialTextHolder = nullptr;
    UiText* tutorialText = nullptr;
    std::string tutorialString;
    Object* startApproachArrow = nullptr;
    Object* oneFingerTouchChargeJump = nullptr;
    Object* powerMeterArrow = nullptr;
    Object* spinLeftFinger = nullptr;
    Object* spinRightFinger = nullptr;
    Object* flipUpFinger = nullptr;
    Object* flipDownFinger = nullptr;
    Object* dragBallFinger = nullptr;
    Object* twoFingerTap = nullptr;
    UiRect* twoFingerRect = nullptr;
    Object* twoFingerSwipeRight = nullptr;
    Object* TrickControlOverlay = nullptr;
    Object* EndScreen = nullptr;

    REQUIRED_REFERENCES(camModeSwitch, score, pPrefScript, ikRays, runOnCurve, moveOnCurve, bBall, hudCam, me,
                        target, groundCollider1, groundCollider2, tutFloor, fullscreenCollider, ballCollider,
                        touchLocation, replay, restart, startRun, replayButton, helpButton, camModeButton,
                        colorModeButton, dunkTracker, tutorialScreen, fullScreenTouchfield, groundTouchImage,
                        groundTouchAnchorParent, tutorialTextHolder, tutorialText, startApproachArrow,
                        oneFingerTouchChargeJump, powerMeterArrow, spinLeftFinger, spinRightFinger,
                        flipUpFinger, flipDownFinger, dragBallFinger, twoFingerTap, twoFingerRect,
                        twoFingerSwipeRight, TrickControlOverlay, EndScreen)

    void StartTutorial();
    /// Runs the action of the current step, unless the one before is still playing out.
    void NextTutorialFunction();
    void NextTutorialFunctionSpin() { AdvanceAt({kSpin}); }
    void SkipTutorial();
    void CloseTextWindow() { tutorialTextHolder->SetActive(false); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    // Each notification only advances the steps that ask for it.
    void AdvanceAt(std::initializer_list<Step> steps);
    void OnFieldTouched() { AdvanceAt({kWelcome, kTrickOverlay, kEnd}); }
    void OnLineDrawn() { AdvanceAt({kDrawLine}); }
    void OnRunStarted() { AdvanceAt({kPressStart}); }
    void OnPowerBar() { AdvanceAt({kCharge, kRelease}); }
    void OnBallGesture() { AdvanceAt({kDragBall, kSwitchHands, kSwipe}); }

    /// Waits for that step's notification from now on.
    void Await(Step step);
    void Await(Step step, std::string_view hint);
    void SetHintText(std::string_view text);
    bool BallGoesLeft() const;
    void AskForHandSwitch(bool toLeft);

    // The actions, named after the step that they end (TutorialSteps.cpp).
    Routine Step1();
    void Step2();
    Routine Step3();
    void Step4();
    Routine Step5();
    void Step6();
    Routine Step10();
    Routine Step11();
    Routine Step13();
    Routine Step14();
    Routine Step15();

    bool waiting_ = false;
};

/// The full-screen field behind "touch to continue".
class TutorialTouchField : public Component {
public:
    using TutorialTouch = Event<>;
    static inline TutorialTouch TouchedField;

    void Touched();
};

}  // namespace game
