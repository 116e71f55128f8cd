#pragma once

#include "game/impacts/ExplodingTargets.h"

namespace game {

class Recorder;

/// A cannon: the ragdoll lights its fuse, the barrel rises, and it fires.
class CanonShoot : public ExplodingTarget {
public:
    Recorder* recorder = nullptr;
    Transform* canon = nullptr;  ///< The barrel.
    REQUIRED_REFERENCES(explosionPosition, recorder, canon)

    float rotScale = 0;

    void OnTriggerEnter(Collider& other) override;

private:
    Routine CanonShot(const Transform* part);
    Routine RotateCannon();
};

}  // namespace game
