#pragma once

#include "game/common/Common.h"

namespace game {

/// Hooks a ragdoll hand's fingers over the rim for as long as it hangs there.
class RimGrip : public Component {
public:
    const Ref<FixedJoint>* joint = nullptr;  ///< The hand's hold, in `RagdollScript`.
    std::vector<Transform*> fingers;
    Quat curl;              ///< Of each of them.
    float curlSpeed = 900;  ///< Degrees per second.
    REQUIRED_REFERENCES(joint)

    void OnAfterFrame() override;
};

}  // namespace game
