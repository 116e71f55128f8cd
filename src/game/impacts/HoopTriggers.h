#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

/// The backboard's trigger: the athlete or the ball touching it is a crash.
class BackBoardColl : public Component {
public:
    using PlayerHitSomething = Event<>;
    using BallHitSomething = Event<>;
    using CrowdNoise = Event<>;
    static inline PlayerHitSomething StartRagdoll;
    static inline BallHitSomething DropBall;  ///< Never raised.
    static inline CrowdNoise CrowdSound;

    SoundHolder sounds;
    int soundNum = 0;

    void PlayHitSound();

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The trigger inside the hoop: the athlete or the ball entering it is a crash.
class HoopHollowCol : public Component {
public:
    using PlayerHitSomething = Event<>;
    static inline PlayerHitSomething StartRagdoll;

    void OnTriggerEnter(Collider& other) override;
};

/// Logs the ball's arrival at the hoop.
class HoopCollider : public Component {
public:
    Collider* coll = nullptr;

    void OnTriggerEnter(Collider& other) override;

    REQUIRED_REFERENCES(coll)
};

}  // namespace game
