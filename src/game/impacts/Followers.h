#pragma once

#include <array>

#include "game/common/Common.h"

namespace game {

/// Keeps `me` on `target`, in step with the physics.
class FollowObj : public Component {
public:
    Transform* me = nullptr;
    Transform* target = nullptr;
    REQUIRED_REFERENCES(me, target)

    void OnPhysicsStep() override { me->SetPosition(target->Position()); }
};

/// Trails the first target while that one's parent is active, and the second otherwise.
class FollowPos : public Component {
public:
    std::array<Transform*, 2> targets{};
    Transform* follower = nullptr;
    REQUIRED_REFERENCES(targets[0], targets[1], follower)

    float damper = 5;  ///< Units per second.

    void OnFirstFrame() override { follower->SetPosition(targets[0]->Position()); }
    void OnAfterFrame() override {
        const Object* parent = targets[0]->Parent();
        const Transform* goal = targets[!parent || parent->IsActiveSelf() ? 0 : 1];
        follower->SetPosition(MoveTowards(follower->Position(), goal->Position(), damper * FrameTime()));
    }
};

/// Trails `target1` while the animated athlete is shown, and `target2` once the ragdoll has taken over.
class FollowRagdoll : public Component {
public:
    Object* player = nullptr;
    Transform* target1 = nullptr;
    Transform* target2 = nullptr;
    Transform* me = nullptr;
    REQUIRED_REFERENCES(player, target1, target2, me)

    Transform* target = nullptr;
    float smooth = 0;  ///< Units per second.

    void OnAfterFrame() override {
        target = player->IsActiveSelf() ? target1 : target2;
        me->SetPosition(MoveTowards(me->Position(), target->Position(), smooth * FrameTime()));
    }
    void SnapPosition() {
        if (target) me->SetPosition(target->Position());
    }
};

}  // namespace game
