#pragma once

#include "game/common/Common.h"

namespace game {

class IKRays;

/// Rides on a hand or a foot. While a finger drags it, the limb follows it instead.
class LimbHandle : public Component {
public:
    IKRays* ikRays = nullptr;
    Transform* home = nullptr;
    float* weight = nullptr;  ///< The limb's weight in `IKControl`.
    float blendRate = 6;
    REQUIRED_REFERENCES(ikRays, home, weight)

    void OnFrame() override;
};

}  // namespace game
