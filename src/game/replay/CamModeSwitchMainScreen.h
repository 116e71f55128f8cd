#pragma once

#include "game/replay/CameraSwitch.h"

namespace game {

class PlayerState;

/// The play screen's choice of camera. It outlives the court in `Score::camMode`.
class CamModeSwitchMainScreen : public CameraSwitch {
public:
    using SwitchCamMode = Event<>;
    static inline SwitchCamMode SwitchCam;

    PlayerState* state = nullptr;
    Object* mainCamJumpButton = nullptr;
    Object* sideCamJumpButton = nullptr;
    REQUIRED_REFERENCES(state, mainCam, sideCam, moveLine, moveLineToRim, moveOnCurve, ikrays, propMove,
                        mainCamJumpButton, sideCamJumpButton)

    void Switch();
    /// Selects the main camera.
    void StartUpSide();
    /// Selects the side camera.
    void StartUpFollow() { UseSideCam(); }
    void UseSideCam();
    /// Selects the side camera but remembers the player's own choice.
    void UseSideCamExplode();

    void OnFirstFrame() override;

private:
    void ShowJumpButtonUnlessGrounded();
};

}  // namespace game
