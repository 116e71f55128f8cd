#pragma once

#include "content/Content.h"

namespace game {
class CameraSwitch;
}

namespace content {

struct Court;

/// The points that the cameras frame.
struct Cameras {
    Transform* body = nullptr;          ///< On the athlete, and on the ragdoll once that has taken over.
    Transform* playerTarget = nullptr;  ///< The game camera's, in the run and in the replay.
    Transform* ragdollTarget = nullptr;
    Transform* drawingFocus = nullptr;  ///< The middle of the view that lines are drawn in.
};

/// Both cameras with what moves them, and the switch between them. Needs both skeletons.
void BuildCameras(Court& court);
void WireCameras(Court& court);
/// The references that the switches of the play screen and of the replay share.
void WireCameraSwitch(CameraSwitch& cameraSwitch, const Court& court);

}  // namespace content
