#pragma once

#include "game/replay/ColorPickingCamera.h"

namespace game {

class FollowTargetFromHere;

/// The game camera: it stays behind `frameTarget`, on the line from `lookAtTarget` through it.
class SmoothLookFrame : public ColorPickingCamera {
public:
    /// Indices into `targs`.
    static constexpr int kPlayerTarget = 0;
    static constexpr int kRagdollTarget = 2;

    bool Iphone6Settings = false;  ///< Starts pulled out, as for the replay.
    FollowTargetFromHere* followTargetFromHere = nullptr;
    bool dontUse = false;  ///< A camera key has the camera.
    Transform* lookAtTarget = nullptr;
    Transform* frameTarget = nullptr;
    std::vector<Transform*> targs{nullptr, nullptr};
    Transform* cam = nullptr;
    float distance = 10;
    float height = 5;
    float damping = 2;      ///< Per second.
    float distDamping = 2;  ///< Units per second.
    Vec3 direction;
    Vec3 wantedPosition;
    Vec3 offset;
    float allowedHeight = 0.5f;
    REQUIRED_REFERENCES(playerParent, followTargetFromHere, cam)

    /// Pulls out for the replay.
    void SetDistance();

    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    void TurnToTarget();
};

}  // namespace game
