/*
 * Sorts what touches the hoop and backboard by tag and raises static events for it. The backboard
 * and the hollow of the hoop have separate StartRagdoll events, so a listener that wants both
 * crashes must attach to both.
 */
#include "game/impacts/HoopTriggers.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/common/Tags.h"

namespace game {

void BackBoardColl::OnFirstFrame() {
    sounds.CopyFrom(Owner());
}

void BackBoardColl::OnTriggerEnter(Collider& other) {
    const Object& visitor = other.Owner();
    if (visitor.HasTag(tags::kBall)) {
        StartRagdoll.Raise();
    } else if (visitor.HasTag(tags::kPlayer)) {
        PlayHitSound();
        StartRagdoll.Raise();
    } else if (visitor.HasTag(tags::kRagdoll)) {
        // The crash has already happened for the ragdoll, so this touch brings on the crowd
        // instead of StartRagdoll.
        PlayHitSound();
        CrowdSound.Raise();
    }
}

void BackBoardColl::PlayHitSound() {
    soundNum = sounds.RandomIndex();
    sounds.PlayIfIdle(soundNum);
}

void HoopHollowCol::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(tags::kPlayer) && !other.Owner().HasTag(tags::kBall)) return;
    StartRagdoll.Raise();
    Log("Player hit the backboard or some other object");
}

void HoopCollider::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag(tags::kBall)) Log("Ball hit hoop collider");
}

}  // namespace game
