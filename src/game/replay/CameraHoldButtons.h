/*
 * Gives each camera button a one-line start method that hands a camera member function to the
 * shared base, which repeats it from a routine. Move and zoom buttons start the routine directly,
 * while rotate and tilt buttons first have the camera read its present angles.
 */
#pragma once

#include "game/replay/FollowTargetFromHere.h"

namespace game {

/// A button that nudges the replay camera in every frame until the finger lifts.
class CameraHoldButton : public Component {
public:
    FollowTargetFromHere* cam = nullptr;
    REQUIRED_REFERENCES(cam)

protected:
    using Cam = FollowTargetFromHere;
    using Nudge = void (Cam::*)();

    void Hold(Nudge nudge) { StartRoutine(NudgeWhileHeld(nudge)); }
    // Each turn step adds to the camera's stored pitch, yaw or tilt and may write the sum back to
    // its rotation. Without a fresh reading the first step could jump to an angle left from an
    // earlier turn.
    void HoldTurn(Nudge nudge) {
        cam->ReadAngles();
        Hold(nudge);
    }

private:
    // `nudge` is taken by value because the routine outlives the call that starts it.
    Routine NudgeWhileHeld(Nudge nudge);
};

class CamMoveUp : public CameraHoldButton {
public:
    void StartMoveUp() { Hold(&Cam::MoveUp); }
};

class CamMoveDown : public CameraHoldButton {
public:
    void StartMoveDown() { Hold(&Cam::MoveDown); }
};

class CamMoveLeft : public CameraHoldButton {
public:
    void StartMoveLeft() { Hold(&Cam::MoveLeft); }
};

class CamMoveRight : public CameraHoldButton {
public:
    void StartMoveRight() { Hold(&Cam::MoveRight); }
};

class CamMoveZoomIn : public CameraHoldButton {
public:
    void StartZoomIn() { Hold(&Cam::MoveZoomIn); }
};

class CamMoveZoomOut : public CameraHoldButton {
public:
    void StartZoomOut() { Hold(&Cam::MoveZoomOut); }
};

class CamRotateUp : public CameraHoldButton {
public:
    void StartRotateUp() { HoldTurn(&Cam::RotateUp); }
};

class CamRotateDown : public CameraHoldButton {
public:
    void StartRotateDown() { HoldTurn(&Cam::RotateDown); }
};

class CamRotateLeft : public CameraHoldButton {
public:
    void StartRotateLeft() { HoldTurn(&Cam::RotateLeft); }
    void StartTiltLeft() { HoldTurn(&Cam::TiltLeft); }
};

class CamRotateRight : public CameraHoldButton {
public:
    void StartRotateRight() { HoldTurn(&Cam::RotateRight); }
    void StartTiltRight() { HoldTurn(&Cam::TiltRight); }
};

}  // namespace game
