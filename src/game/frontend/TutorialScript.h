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
        kLastSpin = 9,
        kDragBall = 10,
        kSwitchHands = 11,
        kHandsSwitched = 12,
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

    // Hints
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
    Object* twoFingerTap = nullptr;
    UiRect* twoFingerRect = nullptr;
    Object* twoFingerSwipeRight = nullptr;
    Object* TrickControlOverlay = nullptr;
    Object* EndScreen = nullptr;

    void StartTutorial();
    /// Runs the action of the current step.
    void NextTutorialFunction();
    void NextTutorialFunctionSpin();
    void SkipTutorial();
    void CloseTextWindow();
};

}  // namespace game
