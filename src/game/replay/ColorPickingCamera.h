#pragma once

#include "game/common/Common.h"

namespace game {

/// What both play cameras do for the outfit menu: fly to a close-up of the athlete, and ease back afterwards.
class ColorPickingCamera : public Component {
public:
    Transform* playerParent = nullptr;
    Vec3 colorPickPos;   ///< From `playerParent`, in world axes.
    Quat colorPickQuat;  ///< In world space.
    bool colorPicking = false;
    bool colorPickerRunning = false;

    void TurnOnColorPicking() { colorPicking = true; }
    void TurnOffColorPicking() { colorPicking = false; }

protected:
    /// Per second: units and degrees on the way in.
    struct Speed {
        float move, turn;
    };

    /// Starts the close-up when it is wanted. True while it has the camera to itself.
    bool HoldForColorPicking(Speed speed);

private:
    Routine RunColorPicker(Speed speed);
};

}  // namespace game
