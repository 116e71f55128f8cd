#include <functional>

#include "engine/render/Camera.h"
#include "game/replay/CamModeSwitch.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/Recorder.h"
#include "game/replay/ReplayButtons.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {
namespace {

using Row = CameraKeyRow;

constexpr std::array kSetSpeed{&SpeedChangeButton::SetTo0, &SpeedChangeButton::SetTo1,
                               &SpeedChangeButton::SetTo2, &SpeedChangeButton::SetTo3};

void ColourModeButtons(FollowTargetFromHere& camera, const Row& row) {
    row.lookAt == Row::Flag::on ? camera.LookAtCamButtonColorOn() : camera.LookAtCamButtonColorOff();
    row.follow == Row::Flag::on ? camera.FollowCamButtonColorOn() : camera.FollowCamButtonColorOff();
    camera.FreeCamButtonColorOff();
    camera.GameCamButtonColorOff();
}

}  // namespace

void Recorder::AddedCamKeys() {
    firstKey = KeyAfter(-1).value_or(maxSamples);
    previousKey = KeyBefore(frame + 1).value_or(0);
    nextKey = KeyAfter(frame).value_or(maxSamples);
}

// Playing skips frames and scrubbing jumps over many, so a key's own row may never be shown. Whenever the
// bracket is left, the key in force is applied here; before the first key that is the first key.
void Recorder::CheckCamKeys() {
    AddedCamKeys();
    if (KeyCount() > 0) GetCamInfo(std::max(firstKey, previousKey));
}

void Recorder::GetCamInfo(int keyFrame) {
    const Row& row = camBool[keyFrame];
    if (row.beforeMoveKey) {
        const Row& end = camBool[keyFrame + 1];
        PrepareMove(camBool[end.previousKey], end);
    }
    if (row.frame != keyFrame) return;

    if (row.mover == Row::Mover::gameCamera) {
        ApplyGameCamera();
    } else if (row.StartsMove()) {
        ApplyMoveStart(row);
    } else if (row.control == Row::Control::inUse) {
        ApplyCut(row);
    }
    ApplyViewAndSpeed(row);
}

void Recorder::ApplyGameCamera() {
    camFollow->follow = camFollow->lookAt = false;
    camLook->dontUse = false;
    camLook->SetEnabled(true);
    ColourModeButtons(*camFollow, {});
    camFollow->GameCamButtonColorOn();
}

void Recorder::ApplyMoveStart(const Row& row) {
    // With no key left to go to, the camera stays where this one put it.
    if (!row.beforeMoveKey) PrepareMove(row, HasKeyAt(row.nextKey) ? camBool[row.nextKey] : row);
    ColourModeButtons(*camFollow, row);
}

void Recorder::ApplyCut(const Row& row) {
    useMoveTowards = row.beforeMoveKey;
    camLook->SetEnabled(false);
    cam->SetPosition(camPos[row.pose]);
    cam->SetLocalRotation(camRot[row.pose]);

    camFollow->dontUse = row.idleAfterCut == Row::Flag::on;
    camFollow->lookAt = row.lookAt == Row::Flag::on;
    camFollow->follow = row.follow == Row::Flag::on;
    const bool tracking = camFollow->lookAt || camFollow->follow;
    if (tracking) camFollow->target = camFollow->targetObjs[row.target];
    camFollow->ShowTargetChoice(camFollow->lookAt);
    ColourModeButtons(*camFollow, row);
    if (!tracking) camFollow->FreeCamButtonColorOn();
}

void Recorder::ApplyViewAndSpeed(const Row& row) {
    if (row.view != Row::View::unset) {
        const bool side = row.view == Row::View::side;
        side ? camModeSwitch->SideCam() : camModeSwitch->CustomCam();
        sideCam->SetEnabled(side);
        customCam->SetEnabled(!side);
    }
    // The help pages stop the game, and a paused key must not start it again behind them.
    if (row.speed != 0 && TimeScale() != 0) std::invoke(kSetSpeed[row.speed - 1], speedChangeButton);
    if (row.sideFieldOfView != 0) sideCam->fieldOfView = row.sideFieldOfView;
    if (row.customFieldOfView != 0) customCam->fieldOfView = row.customFieldOfView;
}

void Recorder::PrepareMove(const Row& from, const Row& to) {
    useMoveTowards = camFollow->dontUse = camLook->dontUse = true;
    frameStart = from.frame;
    frameEnd = to.frame;
    startMove = camPos[from.pose];
    endMove = camPos[to.pose];
    startRot = camRot[from.pose];
    endRot = camRot[to.pose];
    customCamZoomStart = from.customFieldOfView;
    customCamZoomEnd = to.customFieldOfView;
}

void Recorder::CamMoveTowards() {
    // Playing advances by an uneven number of whole frames, which would make the move judder.
    percent = InverseLerp(frameStart, frameEnd, StateIs(RecordingState::playing) ? frameTime : frame);
    if (!camFollow->dontUse || !camLook->dontUse) return;
    cam->SetPosition(Lerp(startMove, endMove, percent));
    cam->SetLocalRotation(Lerp(startRot, endRot, percent));
    if (customCamZoomStart != 0 && customCamZoomEnd != 0)
        customCam->fieldOfView = Lerp(customCamZoomStart, customCamZoomEnd, percent);
}

}  // namespace game
