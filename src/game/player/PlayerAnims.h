#pragma once

#include "game/common/Common.h"

namespace game {

/// The layers of the athlete's animation controller that the rules blend.
namespace animLayers {
inline constexpr int kRightArmRelease = 1;
inline constexpr int kRightArmReleaseBehind = 2;
inline constexpr int kLeftArmRelease = 3;
inline constexpr int kLeftArmReleaseBehind = 4;
inline constexpr int kFace = 6;
inline constexpr int kRightShoulder = 7;
inline constexpr int kLeftShoulder = 8;
inline constexpr int kSurprise = kLeftShoulder;
inline constexpr int kBody = 9;
}  // namespace animLayers

/// Holds the athlete's animation controller and feeds it the body's speed, spin and flip.
class PlayerAnims : public Component {
public:
    Animator* anim = nullptr;    ///< Found among the children in the first frame.
    RigidBody* rBody = nullptr;  ///< Found on this object in the first frame.
    Transform* me = nullptr;
    REQUIRED_REFERENCES(me)

    float speed = 0;  ///< Chases `speedGoal` by only 1 per second.
    float speedGoal = 0;
    Vec3 speedVect, previous;

    float inputH = 0, inputV = 0;  ///< Development keys.
    float speedX = 500, speedZ = 800;
    float twist = 0, flip = 0, z = 0;  ///< Angular velocity about the body's own axes, in rad/s.

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    bool measured_ = false;
};

/// Passes `lBlend` on to the animation controller.
class BallGrabBlend : public Component {
public:
    Animator* anim = nullptr;
    float lBlend = 0;
    REQUIRED_REFERENCES(anim)

    void OnAfterFrame() override;
};

}  // namespace game
