#pragma once

#include "game/common/Common.h"

namespace game {

class BBall;
class IKRays;
class PlayerAnims;
class PlayerState;

/// Notices the ball falling near the hoop and, once the athlete is low enough, sends the hands to the rim.
class BallGuide : public Component {
public:
    IKRays* ikRays = nullptr;
    PlayerState* state = nullptr;
    PlayerAnims* anims = nullptr;
    RigidBody* playerRb = nullptr;
    Collider* coll = nullptr;
    Collider* coll2 = nullptr;
    Transform* ball = nullptr;  ///< A marker, left where the ball was when the guide fired.
    REQUIRED_REFERENCES(ikRays, state, anims, playerRb, coll, coll2, ball)

    float ticks = 0;      ///< The hands go when it reaches 1.
    float tickSpeed = 0;  ///< Per second.
    float adjTickSpeed = 0;

    Routine Guide();

    void OnTriggerStay(Collider& other) override;
};

/// A trigger on a hand that halts the flight when the hand brings the ball to the rim.
class HandCollider : public Component {
public:
    BBall* bBall = nullptr;
    PlayerState* state = nullptr;
    Collider* coll = nullptr;
    REQUIRED_REFERENCES(bBall, state, coll)

protected:
    void Meet(const Collider& other, bool handHadBall);
};

class LeftHandCollider : public HandCollider {
public:
    void OnTriggerStay(Collider& other) override;
};

class RightHandCollider : public HandCollider {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
