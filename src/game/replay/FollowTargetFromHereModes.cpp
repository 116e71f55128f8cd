/*
 * Switches the replay camera between the free, look-at, follow, preset and game views and keeps
 * the buttons and rings in step. Each mode change goes through BeginModeChange first, which
 * refuses on a keyed frame before any state is touched. After that, control passes between this
 * component and gameCam by enabling or disabling gameCam. The lookAt and follow flags are
 * independent and may both be on; StopTracking clears them together.
 */
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/common/Objects.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {
namespace {

constexpr float kPlainFieldOfView = 60;

}  // namespace

bool FollowTargetFromHere::BeginModeChange() {
    if (FrameHasKey()) return false;
    // Resetting the field of view here keeps a zoom made in one mode from carrying over into the
    // next.
    cam->fieldOfView = kPlainFieldOfView;
    return true;
}

void FollowTargetFromHere::SwapTarget(Target newTarget) {
    if (!FrameHasKey()) target = targetObjs[newTarget];
}

void FollowTargetFromHere::SwapPosition() {
    if (!BeginModeChange()) return;
    dontUse = false;
    gameCam->SetEnabled(false);
    // Entry 0 is the camera's own transform, so going on from entry 8 gives (8 + 1) % 9 = 0 and
    // leaves the camera where it stands. While the index is 0 the second test is skipped, and
    // madeMoveFromPremade keeps its value.
    if (premadeCamPos == 0 || std::exchange(madeMoveFromPremade, false)) premadePos[0] = &Owner();
    premadeCamPos = (premadeCamPos + 1) % static_cast<int>(premadePos.size());
    const Transform& preset = *premadePos[premadeCamPos];
    Owner().SetPose(preset.Position(), preset.Rotation());
    // The jump changed the distance to the player, so a follow that is on needs its offset taken
    // again from the new place.
    if (follow) offset = targetObjs[kPlayer]->Position() - Owner().Position();

    if (lookAt) {
        ShowLookAtControls();
    } else {
        SetAllActive(cameraControlButtons, true);
        GameCamButtonColorOff();
        FreeCamButtonColorOn();
    }
}

void FollowTargetFromHere::LookAtSwap() {
    if (!BeginModeChange()) return;
    dontUse = false;
    gameCam->SetEnabled(false);
    lookAt = !lookAt;
    ShowTargetChoice(lookAt);
    if (lookAt) {
        followTargetFromHere->SetEnabled(true);
        FreeCamButtonColorOff();
        GameCamButtonColorOff();
        if (!follow) SetAllActive(cameraControlButtons, true);
        cameraControlButtons[kTurnControls]->SetActive(false);
    } else if (follow) {
        ShowFollowControls();
    }
}

void FollowTargetFromHere::FollowSwap() {
    if (!BeginModeChange()) return;
    dontUse = false;
    Log("target position is {}", ToString(target->Position()));
    Log("Camera position is {}", ToString(Owner().Position()));
    // The offset runs to the player even when the current target is another object.
    offset = targetObjs[kPlayer]->Position() - Owner().Position();
    Log("Offset is {}", ToString(offset));

    follow = !follow;
    if (follow) {
        SetEnabled(true);
        FreeCamButtonColorOff();
        GameCamButtonColorOff();
        ShowFollowControls();
    } else if (lookAt) {
        ShowTargetChoice(true);
        ShowLookAtControls();
    }
}

void FollowTargetFromHere::GameCamSwap() {
    if (!BeginModeChange()) return;
    gameCam->dontUse = false;
    gameCam->SetEnabled(true);
    SetAllActive(cameraControlButtons, false);
    FreeCamButtonColorOff();
    StopTracking();
}

void FollowTargetFromHere::FreeCamSwap() {
    if (!BeginModeChange()) return;
    dontUse = false;
    gameCam->SetEnabled(false);
    SetAllActive(cameraControlButtons, true);
    GameCamButtonColorOff();
    StopTracking();
}

void FollowTargetFromHere::StopTracking() {
    lookAt = follow = false;
    LookAtCamButtonColorOff();
    FollowCamButtonColorOff();
    ShowTargetChoice(false);
}

void FollowTargetFromHere::ShowTargetChoice(bool shown) {
    SetAllActive(targetObjButtons, shown);
    const bool onPlayer = target == targetObjs[kPlayer];
    selectionRings[kPlayer]->SetActive(shown && onPlayer);
    selectionRings[kHoop]->SetActive(shown && !onPlayer);
}

void FollowTargetFromHere::ShowFollowControls() {
    // Every group is set either way, so controls left over from another mode are hidden too.
    for (int i = 0; i < std::ssize(cameraControlButtons); ++i)
        cameraControlButtons[i]->SetActive(i == kMoveControls || i == kZoomControls);
}

void FollowTargetFromHere::ShowLookAtControls() {
    for (int i = 0; i < std::ssize(cameraControlButtons); ++i)
        cameraControlButtons[i]->SetActive(i != kTurnControls);
}

}  // namespace game
