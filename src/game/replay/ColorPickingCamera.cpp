/*
 * Flies the camera to a close-up while colour picking is on, then eases it back to the pose it had
 * when the flight began.
 */
#include "game/replay/ColorPickingCamera.h"

namespace game {
namespace {

constexpr float kReturnRate = 0.5f;  ///< Share of the way back per second.

}  // namespace

bool ColorPickingCamera::HoldForColorPicking(Speed speed) {
    if (colorPicking && !colorPickerRunning) StartRoutine(RunColorPicker(speed));
    // This turns false on release, while the routine still has its way back to run. A new request
    // in that time waits until the routine has ended.
    return colorPicking;
}

Routine ColorPickingCamera::RunColorPicker(Speed speed) {
    Transform& camera = Owner();
    colorPickerRunning = true;
    const Vec3 startPosition = camera.Position();
    const Quat startRotation = camera.Rotation();

    while (colorPicking) {
        // Worked out anew in each frame, so the close-up keeps up with a moving athlete.
        const Vec3 closeUp = playerParent->Position() + colorPickPos;
        camera.SetPose(MoveTowards(camera.Position(), closeUp, speed.move * FrameTime()),
                       RotateTowards(camera.Rotation(), colorPickQuat, speed.turn * FrameTime()));
        co_await NextFrame();
    }

    const Vec3 releasePosition = camera.Position();
    const Quat releaseRotation = camera.Rotation();
    for (float ease = 0; ease < 1;) {
        // At 0.5 per second the way back takes 2 seconds, whatever the distance.
        ease = MoveTowards(ease, 1, kReturnRate * FrameTime());
        camera.SetPose(Lerp(releasePosition, startPosition, ease),
                       Lerp(releaseRotation, startRotation, ease));
        co_await NextFrame();
    }
    colorPickerRunning = false;
}

}  // namespace game
