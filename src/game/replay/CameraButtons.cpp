/*
 * Colours the camera mode buttons and moves the ring between the two look-at targets.
 */
#include "game/replay/CameraButtons.h"

#include "engine/ui/UiImage.h"

namespace game {

void CameraModeButton::ToggleColor() {
    // Any colour other than `offColor` counts as on and turns off.
    Show(buttonImage->color == offColor ? onColor : offColor);
}

void CameraModeButton::ShowAtStart(Color color) {
    if (!coloured_) Show(color);
}

void CameraModeButton::Show(Color color) {
    buttonImage->color = color;
    coloured_ = true;
}

void HighlightRing::ToggleColor() {
    // Other ids leave both rings as they are.
    if (buttonId == 0 || buttonId == 1) Ring(buttonId);
}

void HighlightRing::Ring(int id) {
    playerRing->SetActive(id == 0);
    HoopRing->SetActive(id == 1);
}

}  // namespace game
