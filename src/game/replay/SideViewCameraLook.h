#pragma once

#include "game/replay/ColorPickingCamera.h"

namespace game {

class Score;

/// The side camera: over the drawing area before the run, then beside the athlete and the ragdoll.
class SideViewCameraLook : public ColorPickingCamera {
public:
    /// Indices into `targs`. The first is a child of the animated athlete, which tells whether that is shown.
    static constexpr int kPlayerTarget = 0;
    static constexpr int kRagdollTarget = 1;
    static constexpr int kDrawingTarget = 2;

    Score* score = nullptr;
    Transform* target = nullptr;
    std::vector<Transform*> targs;
    float damping = 6;
    float rotDamping = 0;
    float moveDamp = 6;
    float moveDampMax = 90;
    float smoothInRotScale = 2;  ///< Per second.
    float smoothInPosScale = 5;  ///< Per second.
    bool smooth = true;
    bool follow = true;
    Vec3 newPos, offset;
    Vec3 drawingOffset, dunkingOffset, dunkingOffsetSwap;
    float allowedHeight = 10;
    float allowedPosX = 0, allowedNegX = 0, allowedPosZ = 0, allowedNegZ = 0;
    float forceHeight = 0;  ///< What it climbs to over the stands.
    float heightAdj = 0;
    bool runOnce = true;  ///< The animated athlete is still the one framed.
    bool running = false;
    bool borderCheckOnce = true;
    Quat rotation;
    REQUIRED_REFERENCES(playerParent, score)

    /// The run has started.
    void Run();
    /// Scores a ragdoll that has left the arena.
    void BorderCheck();

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    void ChooseTarget();
    void Follow(float ease);
    Routine SmoothInRot();
    Routine SmoothInPos();
};

}  // namespace game
