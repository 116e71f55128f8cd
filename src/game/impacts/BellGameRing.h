#pragma once

#include "game/impacts/ExplodingTargets.h"

namespace game {

class Recorder;

/// The strength tester: a ragdoll hit sends the weight up to the bell.
class BellGameRing : public ExplodingTarget {
public:
    Recorder* recorder = nullptr;
    Transform* ringer = nullptr;  ///< The weight.
    REQUIRED_REFERENCES(explosionPosition, recorder, ringer)

    Vec3 startPos, EndPos;  ///< Local ends of the weight's travel.
    float scaler = 0;

    void OnTriggerEnter(Collider& other) override;

    void RunRinger() { StartRoutine(Ringer()); }

private:
    Routine Ringer();
};

}  // namespace game
