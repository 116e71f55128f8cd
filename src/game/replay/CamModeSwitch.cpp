/*
 * Switches the replay between its side and main cameras and fits the label, controls and drop-down
 * to the choice. The camera is selected first, because the label and the offered options are
 * worked out from whether the side camera is enabled.
 */
#include "game/replay/CamModeSwitch.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/UiText.h"
#include "game/common/Objects.h"
#include "game/common/UiLayout.h"
#include "game/replay/FollowTargetFromHere.h"

namespace game {

void CamModeSwitch::OnFirstFrame() {
    if (sideCam->IsEnabled()) Show(kSide);
}

void CamModeSwitch::Switch() {
    // On a frame that already has a key the press switches nothing, and the check itself brings up
    // the message.
    if (!followTargetFromHere->FrameHasKey()) SwitchTo(camState == kSide ? kMain : kSide);
}

void CamModeSwitch::FollowKey(int newState) {
    // While the drop-down is closed `camState` can differ from the camera that draws, and the next
    // `Switch` toggles from the noted one.
    camState = newState;
    if (customCamDrop->state == CustomCamDrop::kOpen) SwitchTo(newState);
}

void CamModeSwitch::SwitchTo(int newState) {
    Show(newState);
    if (newState == kSide) SetAllActive(followTargetFromHere->cameraControlButtons, false);
    customCamDrop->ArrangeButtons();
}

void CamModeSwitch::Show(int newState) {
    Select(newState);
    ShowLabel();
    for (int i = 0; i < std::ssize(customControls); ++i)
        customControls[i]->SetActive(newState == kMain || i == kSharedControl);
}

void CamModeSwitch::ShowLabel() {
    camModeText->SetText(sideCam->IsEnabled() ? "Custom" : "Game Cam");
}

void CustomCamDrop::Clicked() {
    SetOpen(state == kClosed);
    ArrangeButtons();
}

void CustomCamDrop::SetOpen(bool open) {
    state = open ? kOpen : kClosed;
    plus->SetActive(!open);
    minus->SetActive(open);
    for (int i = 0; i < std::ssize(customOptions); ++i) {
        // With the side camera on, opening shows options 0 and 6 alone; closing hides every
        // option.
        const bool offered =
            !sideCamera->IsEnabled() ||
            std::find(std::begin(kSideOptions), std::end(kSideOptions), i) != std::end(kSideOptions);
        customOptions[i]->SetActive(open && offered);
    }
}

void CustomCamDrop::ArrangeButtons() {
    CloseUp(customOptions, buttonPos);
}

}  // namespace game
