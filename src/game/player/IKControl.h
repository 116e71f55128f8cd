#pragma once

#include "game/common/Common.h"

namespace game {

/// Drives the animator's own IK pass: hands, elbows, feet and gaze. Every target is optional.
class IKControl : public Component {
public:
    Animator* animator = nullptr;  ///< Found among the children in the first frame.
    bool ikActive = false;

    Transform* lookObj = nullptr;
    Transform* rightHandObj = nullptr;
    Transform* leftHandObj = nullptr;
    Transform* rightFootObj = nullptr;
    Transform* leftFootObj = nullptr;
    Transform* rightHandHome = nullptr;  ///< Where the hand handles rest.
    Transform* leftHandHome = nullptr;

    float rightHandWeight = 0, leftHandWeight = 0;
    float rightHandRotWeight = 0, leftHandRotWeight = 0;
    float rightElbowWeight = 0, leftElbowWeight = 0;
    float rightFootWeight = 0, leftFootWeight = 0;
    float lookWeight = 0.8f, bodyWeight = 0, headWeight = 0.4f, eyesWeight = 0, clampWeight = 1;
    Vec3 rRot, lRot;  ///< The hands' rotations as Euler angles.

    void GoHome() {}
    void HandsGoHome() {}

    void OnFirstFrame() override;
    void OnIkPass() override;
};

}  // namespace game
