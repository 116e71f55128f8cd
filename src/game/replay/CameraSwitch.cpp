/*
 * Enables one of the two cameras, disables the other and hands the enabled one to the components
 * that work from a camera.
 */
#include "game/replay/CameraSwitch.h"

#include "engine/render/Camera.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/MovementLine.h"
#include "game/props/PropMove.h"

namespace game {

void CameraSwitch::Select(int newState) {
    camState = newState;
    const bool side = newState == kSide;
    Camera* camera = side ? sideCam : mainCam;
    // A component missed here would keep using the camera that no longer draws.
    ikrays->cam = moveLineToRim->camMain = moveOnCurve->cam = moveLine->cam = propMove->cam = camera;
    moveLine->useSideViewCam = side;
    mainCam->SetEnabled(!side);
    sideCam->SetEnabled(side);
}

}  // namespace game
