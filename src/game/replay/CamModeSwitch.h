#pragma once

#include "game/replay/CameraSwitch.h"

namespace game {

class CustomCamDrop;
class FollowTargetFromHere;

/// The replay screen's camera button: the side camera, or the main camera that the player directs.
class CamModeSwitch : public CameraSwitch {
public:
    using SwitchCamMode = Event<>;
    static inline SwitchCamMode SwitchCam;
    /// The entry of `customControls` that stays with the side camera.
    static constexpr int kSharedControl = 5;

    FollowTargetFromHere* followTargetFromHere = nullptr;
    CustomCamDrop* customCamDrop = nullptr;
    UiText* camModeText = nullptr;  ///< Names the camera that a press changes to.
    std::vector<Object*> customControls;
    REQUIRED_REFERENCES(followTargetFromHere, customCamDrop, camModeText, mainCam, sideCam, moveLine,
                        moveLineToRim, moveOnCurve, ikrays, propMove)

    void Switch();
    /// For the camera keys. While the drop-down is closed these only note the camera.
    void SideCam() { FollowKey(kSide); }
    void CustomCam() { FollowKey(kMain); }

    void OnEnable() override { ShowLabel(); }
    void OnFirstFrame() override;

private:
    void ShowLabel();
    void FollowKey(int newState);
    void SwitchTo(int newState);
    void Show(int newState);
};

/// The drop-down of camera options.
class CustomCamDrop : public Component {
public:
    /// The values of `state`.
    static constexpr int kClosed = 0;
    static constexpr int kOpen = 1;
    /// The entries of `customOptions` that the side camera offers.
    static constexpr int kSideOptions[] = {0, 6};

    int state = kClosed;
    Camera* sideCamera = nullptr;
    Object* plus = nullptr;
    Object* minus = nullptr;
    std::vector<Object*> customOptions;
    std::vector<Vec3> buttonPos;
    REQUIRED_REFERENCES(sideCamera, plus, minus)
    CHECKED_INDICES(AT_LEAST(buttonPos, customOptions.size()))

    void Clicked();
    /// Closes up the visible options.
    void ArrangeButtons();

    void OnEnable() override { SetOpen(false); }

private:
    void SetOpen(bool open);
};

}  // namespace game
