#include "game/replay/ReplayTriggers.h"

#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/replay/Recorder.h"

namespace game {

// A later playthrough meets the trigger on the very same frame, and must sound too.
void ReplaySoundTrigger::OnAfterFrame() {
    if (frame != recorder->frame) frame = 0;
}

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
