#pragma once

#include "engine/ik/HumanoidIk.h"
#include "engine/scene/Component.h"

namespace engine {

/// Turns the head to a point in the world. Add it after the full-body solver, which moves the chest.
class LookAtIk : public Component {
public:
    explicit LookAtIk(const HumanoidRig& rig) : rig_(rig) {}

    Vec3 targetPosition;
    float positionWeight = 0;
    /// How far the head goes at full weight; the rest of the animated glance shows through.
    float headWeight = 0.6f;

    void OnSolve() override {
        TurnToLook(rig_, targetPosition, {.weight = positionWeight, .head = headWeight, .clamp = 0.7f});
    }

private:
    HumanoidRig rig_;
};

}  // namespace engine
