#pragma once

#include "game/common/Common.h"

namespace game {

/// Turns its object toward a target, and switches itself off a moment after it was enabled.
class SmoothLookAt : public Component {
public:
    Transform* target = nullptr;
    float damping = 6;
    bool smooth = true;

    void Wait();

    void OnEnable() override { Wait(); }
    void OnAfterFrame() override;

private:
    Routine Waiter();
};

/// Turns `object` a share of the way toward looking at `point`.
void TurnToward(Transform& object, Vec3 point, float share);

}  // namespace game
