#pragma once

#include "game/common/Common.h"

namespace game {

class MoveOnCurve;
class MovementLine;
class PlayerPrefScript;
class Recorder;
class RunOnCurve;
class TutorialScript;

/// Ends the drawing and starts the run.
class StartRunButton : public Component {
public:
    using RunStartDown = Event<>;
    using RunStart = Event<>;

    static inline RunStartDown StartedRunDown;  ///< The button is pressed.
    static inline RunStart StartedRun;          ///< Shortly after its release, in the first jump mode.

    bool mode1 = true;   ///< A touch anywhere arms the jump.
    bool mode2 = false;  ///< A separate button does.

    MovementLine* moveLine = nullptr;
    RunOnCurve* runOnCurve = nullptr;
    Recorder* recorder = nullptr;
    TutorialScript* tutorialScript = nullptr;
    PlayerPrefScript* pPrefs = nullptr;

    Object* me = nullptr;
    UiImage* startImage = nullptr;
    Object* startText = nullptr;
    Object* colorModeButton = nullptr;
    Object* helpMenuButton = nullptr;
    Object* helpMenuReplayButton = nullptr;
    Object* instantReplayButton = nullptr;
    Object* fullScreenButton = nullptr;
    Object* fullScreenButtonSideCam = nullptr;
    Object* jumpButton = nullptr;
    REQUIRED_REFERENCES(moveLine, runOnCurve, recorder, pPrefs, me, startImage, startText, colorModeButton,
                        helpMenuButton, helpMenuReplayButton, instantReplayButton, fullScreenButton,
                        fullScreenButtonSideCam, jumpButton)

    void OnClickDown();
    void OnClickUp();
    /// Starts the recorder if it may, and the run after a pause.
    void StartRecording();

private:
    Routine StartRunWait();
    Routine RunStarter();
};

/// Toggles between the two jump modes when touched.
class SwitchJumpModes : public Component {
public:
    StartRunButton* startRunButton = nullptr;
    UiImage* buttonImage = nullptr;
    Color onColor, offColor;
    REQUIRED_REFERENCES(startRunButton, buttonImage)

    void OnTouched() override;
};

/// Arms the jump in the second jump mode.
class JumpButton : public Component {
public:
    MoveOnCurve* moveOnCurve = nullptr;
    Recorder* recorder = nullptr;
    REQUIRED_REFERENCES(moveOnCurve, recorder)

    void OnTouched() override;
};

/// The bar that shows the jump's charge.
class JumpPowerBar : public Component {
public:
    UiImage* power = nullptr;
    REQUIRED_REFERENCES(power)

    void RunPower(float percent);
};

}  // namespace game
