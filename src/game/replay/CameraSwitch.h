#pragma once

#include "game/common/Common.h"

namespace game {

class IKRays;
class MoveOnCurve;
class MovementLine;
class MovementLineToRim;
class PropMove;

/// What the camera buttons of the play screen and of the replay share: one camera draws, and every touch ray
/// starts from it.
class CameraSwitch : public Component {
public:
    /// The values of `camState`.
    static constexpr int kMain = 0;
    static constexpr int kSide = 1;

    Camera* mainCam = nullptr;
    Camera* sideCam = nullptr;
    MovementLine* moveLine = nullptr;
    MovementLineToRim* moveLineToRim = nullptr;
    MoveOnCurve* moveOnCurve = nullptr;
    IKRays* ikrays = nullptr;
    PropMove* propMove = nullptr;
    int camState = kMain;

protected:
    void Select(int newState);
};

}  // namespace game
