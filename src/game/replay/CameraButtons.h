#pragma once

#include "game/common/Common.h"

namespace game {

/// A button of a camera mode, coloured by whether that mode is on.
class CameraModeButton : public Component {
public:
    UiImage* buttonImage = nullptr;
    Color onColor, offColor;
    REQUIRED_REFERENCES(buttonImage)

    void ToggleColor();
    void ColorOn() { Show(onColor); }
    void ColorOff() { Show(offColor); }

protected:
    /// A hidden button has its first frame late; by then a camera key may have coloured it.
    void ShowAtStart(Color color);

private:
    void Show(Color color);

    bool coloured_ = false;
};

/// Starts off.
class ButtonFreeCam : public CameraModeButton {
public:
    void OnFirstFrame() override { ShowAtStart(offColor); }
};

/// Starts on.
class ButtonGameCam : public CameraModeButton {
public:
    void OnFirstFrame() override { ShowAtStart(onColor); }
};

/// Rings the look-at target's button.
class HighlightRing : public Component {
public:
    Object* playerRing = nullptr;
    Object* HoopRing = nullptr;
    int buttonId = 0;  ///< 0 the player's button, 1 the hoop's.
    REQUIRED_REFERENCES(playerRing, HoopRing)

    void ToggleColor();

    void OnFirstFrame() override { Ring(0); }

private:
    void Ring(int id);
};

}  // namespace game
