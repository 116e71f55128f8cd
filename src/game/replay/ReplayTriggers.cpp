#include "game/replay/ReplayTriggers.h"

#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/replay/Recorder.h"

namespace game {

bool ReplaySoundTrigger::SoundOncePerFrame() {
    if (frame == recorder->frame) return false;
    soundNum = sounds.RandomIndex();
    sounds.PlayIfIdle(soundNum);
    frame = recorder->frame;
    return true;
}

void ImpactSoundsReplay::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag(tags::kRagdoll) && SoundOncePerFrame() && id == kCheeringId) CrowdCheer.Raise();
}

void NetSoundForReplay::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag(tags::kBallMake)) SoundOncePerFrame();
}

}  // namespace game
