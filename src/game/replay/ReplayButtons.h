#pragma once

#include "game/common/Common.h"

namespace game {

class FollowTargetFromHere;
class Recorder;

/// Play, pause or rewind. One of the play and pause buttons shows at a time.
class TransportButton : public Component {
public:
    Recorder* recorder = nullptr;
    Object* pauseButton = nullptr;
    Object* playButton = nullptr;
    REQUIRED_REFERENCES(recorder, pauseButton, playButton)
};

class ReplayPlayButton : public TransportButton {
public:
    void OnClicked();
};

class PauseReplayButton : public TransportButton {
public:
    void OnClicked();
};

class RewindToStart : public TransportButton {
public:
    void OnClicked();
};

/// Steps through the replay's speeds.
class SpeedChangeButton : public Component {
public:
    FollowTargetFromHere* followTargetFromHere = nullptr;
    UiText* speedTxt = nullptr;
    REQUIRED_REFERENCES(followTargetFromHere, speedTxt)

    int speedState = 0;  ///< 0 slow, 1 normal, 2 double, 3 triple.

    void ChangeSpeed();
    /// Unlike the button, these work on a keyed frame too.
    void SetTo0() { SetTo(0); }
    void SetTo1() { SetTo(1); }
    void SetTo2() { SetTo(2); }
    void SetTo3() { SetTo(3); }

    void OnFirstFrame() override;

private:
    void SetTo(int state);
};

}  // namespace game
