#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class Score;

/// What the targets that go off once, when the ragdoll first touches them, have in common.
class ExplodingTarget : public Component {
public:
    Score* score = nullptr;  ///< Found in the first frame.
    Transform* explosionPosition = nullptr;
    REQUIRED_REFERENCES(explosionPosition)

    int id = 0;  ///< The scoring id.
    float radius = 100;
    float power = 150000;
    int once = 0;
    SoundHolder sounds;

    void OnFirstFrame() override;

protected:
    /// True, once only, for a part of the ragdoll in a live run.
    bool TakeHit(const Collider& other);
    void Blast() const;
};

/// Goes off when it is struck.
class ExplosionCollision : public ExplodingTarget {
public:
    void OnCollisionEnter(Collider& other) override;
};

/// Goes off when its trigger is entered.
class ExplosionOnCollision : public ExplodingTarget {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Goes off behind the ragdoll, so as to drive it toward `goal`.
class ExplosionCollisionTowardsTarget : public ExplodingTarget {
public:
    BoxCollider* col = nullptr;
    Transform* goal = nullptr;
    REQUIRED_REFERENCES(explosionPosition, col, goal)

    int extra = 40;  ///< How far behind.

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
