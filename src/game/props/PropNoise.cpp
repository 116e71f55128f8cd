#include "game/props/PropNoise.h"

#include "engine/physics/Collider.h"
#include "game/common/Tags.h"

namespace game {

void PropNoise::OnTriggerEnter(Collider& other) {
    const Object& object = other.Owner();
    if (object.HasTag(tags::kBall) || object.HasTag(tags::kPlayer) || object.HasTag(tags::kRagdoll))
        PlayHitSound();
    // The first floor contact is only the prop being put there.
    if (object.HasTag(tags::kFloor) && ++startCount >= 2) PlayHitSound();
}

void PropNoise::PlayHitSound() {
    if (sounds.Count() == 0) return;
    soundNum = sounds.RandomIndex();
    sounds.PlayIfIdle(soundNum);
}

}  // namespace game
