#pragma once

#include "game/replay/CameraButtons.h"

namespace game {

class Recorder;
class SmoothLookFrame;

/// The replay camera, on the main camera beside the game camera: free, look-at, follow and preset views.
class FollowTargetFromHere : public Component {
public:
    /// Indices into `targetObjs`; the first two also into `selectionRings`.
    enum Target { kPlayer, kHoop, kBall };
    /// Indices into `cameraControlButtons`.
    enum Controls { kTiltControls, kMoveControls, kZoomControls, kTurnControls };

    Object* alreadyKeyedMessage = nullptr;
    Recorder* recorder = nullptr;
    Camera* cam = nullptr;
    Transform* camPos = nullptr;
    bool dontUse = false;  ///< A camera key has the camera.
    SmoothLookFrame* gameCam = nullptr;
    FollowTargetFromHere* followTargetFromHere = nullptr;
    float rotSpeed = 20;  ///< Degrees per second.
    std::vector<Object*> targetObjButtons;
    std::vector<Transform*> targetObjs{nullptr, nullptr};
    std::vector<Transform*> premadePos = std::vector<Transform*>(9);  ///< Entry 0 becomes the camera itself.
    int premadeCamPos = 0;
    Transform* target = nullptr;
    Vec3 offset;  ///< From the following camera to the player.
    float damping = 6;
    bool smooth = true;
    bool lookAt = false;
    bool follow = false;
    bool madeMoveFromPremade = false;
    ButtonFreeCam* buttonFreeCam = nullptr;
    ButtonGameCam* buttonGameCam = nullptr;
    ButtonFreeCam* buttonLookAtCam = nullptr;
    ButtonFreeCam* buttonFollowCam = nullptr;
    std::vector<Object*> cameraControlButtons;
    std::vector<Object*> cameraToggleButtons;
    float waitForMessage1 = 7;  ///< Seconds that the message shows.
    bool messageRunning = false;
    std::vector<Object*> selectionRings;
    float zoomOutMax = 60, zoomOInMax = 7;  ///< Fields of view.
    float pitch = 0, yaw = 0, tilt = 0;

    // The camera box. It widens from the "min" sides at the ground to the "max" sides at `maxHeight`.
    float minHeight = 5, maxHeight = 290;
    float minPosX = 127, maxPosX = 309, minNegX = -170, maxNegX = -360;
    float minPosZ = 130, maxPosZ = 301, minNegZ = -350, maxNegZ = -486;
    float lerpScale = 0, posClampX = 0, negClampX = 0, posClampZ = 0, negClampZ = 0;

    REQUIRED_REFERENCES(alreadyKeyedMessage, recorder, cam, camPos, gameCam, followTargetFromHere,
                        buttonFreeCam, buttonGameCam, buttonLookAtCam, buttonFollowCam)

    void ClampCamera();
    /// True, and says so on screen, when the frame shown carries a key. Such a frame refuses every change.
    bool FrameHasKey();
    void StartMessage();

    void SwapTargetToPlayer() { SwapTarget(kPlayer); }
    void SwapTargetToHoop() { SwapTarget(kHoop); }
    void SwapTargetToBall() { SwapTarget(kBall); }
    /// Goes to the next preset view.
    void SwapPosition();
    void LookAtSwap();
    void FollowSwap();
    void GameCamSwap();
    void FreeCamSwap();
    /// The target buttons, and the ring of the current target.
    void ShowTargetChoice(bool shown);

    // One frame's worth of a hold button.
    void MoveUp() { Move(camPos->Up(), kForward); }
    void MoveDown() { Move(-camPos->Up(), -kForward); }
    void MoveLeft() { Move(-camPos->Right(), -kRight); }
    void MoveRight() { Move(camPos->Right(), kRight); }
    void MoveZoomIn() { Zoom(camPos->Forward(), zoomOInMax); }
    void MoveZoomOut() { Zoom(-camPos->Forward(), zoomOutMax); }
    void RotateUp() { Turn(pitch, kPitchAxis, -1); }
    void RotateDown() { Turn(pitch, kPitchAxis, 1); }
    void RotateLeft() { Turn(yaw, kYawAxis, -1); }
    void RotateRight() { Turn(yaw, kYawAxis, 1); }
    void TiltLeft() { Turn(tilt, kTiltAxis, -1); }
    void TiltRight() { Turn(tilt, kTiltAxis, 1); }
    /// Takes `pitch`, `yaw` and `tilt` from the camera, before a turn.
    void ReadAngles();

    void FreeCamButtonColorOn() { buttonFreeCam->ColorOn(); }
    void FreeCamButtonColorOff() { buttonFreeCam->ColorOff(); }
    void GameCamButtonColorOn() { buttonGameCam->ColorOn(); }
    void GameCamButtonColorOff() { buttonGameCam->ColorOff(); }
    void LookAtCamButtonColorOn() { buttonLookAtCam->ColorOn(); }
    void LookAtCamButtonColorOff() { buttonLookAtCam->ColorOff(); }
    void FollowCamButtonColorOn() { buttonFollowCam->ColorOn(); }
    void FollowCamButtonColorOff() { buttonFollowCam->ColorOff(); }

    void OnEnable() override;
    void OnFirstFrame() override { target = targetObjs[kPlayer]; }
    void OnAfterFrame() override;

private:
    enum Axis { kPitchAxis, kYawAxis, kTiltAxis };

    Routine AlreadyKeyedMessage();
    void SwapTarget(Target newTarget);
    /// False when the frame refuses the change.
    bool BeginModeChange();
    void StopTracking();
    void ShowFollowControls();
    void ShowLookAtControls();
    void Move(Vec3 freeDirection, Vec3 offsetDirection);
    void Zoom(Vec3 freeDirection, float fieldOfView);
    void Turn(float& angle, Axis axis, float sign);
    void Nudged();
};

}  // namespace game
