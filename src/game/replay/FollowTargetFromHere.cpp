/*
 * Steers the replay camera in two ways: after each frame it follows and looks at its targets, and
 * between those updates buttons nudge it by hand. Moves go to the follow offset while following
 * and to the camera itself otherwise, since following rewrites the position in every frame. Both
 * ways end moves by clamping the position to a space whose width depends on height.
 */
#include "game/replay/FollowTargetFromHere.h"

#include "engine/render/Camera.h"
#include "game/common/Objects.h"
#include "game/replay/Recorder.h"
#include "game/replay/SmoothLookAt.h"

namespace game {
namespace {

constexpr float kMoveSpeed = 20;  ///< Units per second.
constexpr float kZoomSpeed = 20;  ///< Degrees per second.

}  // namespace

void FollowTargetFromHere::OnEnable() {
    SetAllActive(cameraToggleButtons, true);
}

void FollowTargetFromHere::OnAfterFrame() {
    // A nudge clears this flag, which sets the automatic steering going again.
    if (dontUse) return;
    if (follow) Owner().SetPosition(targetObjs[kPlayer]->Position() - offset);
    if (lookAt && target) TurnToward(Owner(), target->Position(), smooth ? FrameTime() * damping : 1);
    ClampCamera();
}

void FollowTargetFromHere::ClampCamera() {
    const Vec3 position = camPos->Position();
    const float y = Clamp(position.y, minHeight, maxHeight);
    // The limits widen or narrow with height: at y 5 and a `maxHeight` of 20 the scale is 0.25, so
    // limits of 10 and 30 give 15. `maxHeight` must not be 0.
    lerpScale = y / maxHeight;
    posClampX = Lerp(minPosX, maxPosX, lerpScale);
    negClampX = Lerp(minNegX, maxNegX, lerpScale);
    posClampZ = Lerp(minPosZ, maxPosZ, lerpScale);
    negClampZ = Lerp(minNegZ, maxNegZ, lerpScale);
    camPos->SetPosition(
        {Clamp(position.x, negClampX, posClampX), y, Clamp(position.z, negClampZ, posClampZ)});
}

bool FollowTargetFromHere::FrameHasKey() {
    if (!recorder->HasKeyAt(recorder->frame)) return false;
    // One message at a time; a second routine would be cut short when the first hides the text.
    if (!messageRunning) StartMessage();
    return true;
}

void FollowTargetFromHere::StartMessage() {
    StartRoutine(AlreadyKeyedMessage());
}

Routine FollowTargetFromHere::AlreadyKeyedMessage() {
    messageRunning = true;
    alreadyKeyedMessage->SetActive(true);
    co_await Seconds(waitForMessage1);
    alreadyKeyedMessage->SetActive(false);
    messageRunning = false;
}

void FollowTargetFromHere::Move(Vec3 freeDirection, Vec3 offsetDirection) {
    const float step = kMoveSpeed * FrameTime();
    if (follow) {
        // The offset is subtracted from the player's position, so the camera moves against
        // `offsetDirection`.
        offset += offsetDirection * step;
    } else {
        Owner().Translate(freeDirection * step);
    }
    Nudged();
    ClampCamera();
}

void FollowTargetFromHere::Zoom(Vec3 freeDirection, float fieldOfView) {
    if (follow) cam->fieldOfView = MoveTowards(cam->fieldOfView, fieldOfView, kZoomSpeed * FrameTime());
    // The zero offset direction keeps a following camera at its distance, leaving the field of
    // view to do the zooming.
    Move(freeDirection, {});
}

void FollowTargetFromHere::ReadAngles() {
    const Vec3 angles = EulerAngles(Owner().Rotation());
    pitch = angles[kPitchAxis];
    yaw = angles[kYawAxis];
    tilt = angles[kTiltAxis];
}

void FollowTargetFromHere::Turn(float& angle, Axis axis, float sign) {
    angle += sign * rotSpeed * FrameTime();
    if (!follow) {
        // The other two angles come from the present rotation, so just the chosen axis is
        // replaced.
        Vec3 angles = EulerAngles(Owner().Rotation());
        angles[axis] = angle;
        Owner().SetRotation(Euler(angles));
    }
    Nudged();
}

void FollowTargetFromHere::Nudged() {
    dontUse = false;
    if (premadeCamPos != 0) madeMoveFromPremade = true;
}

}  // namespace game
