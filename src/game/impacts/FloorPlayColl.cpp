#include "game/impacts/FloorPlayColl.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/common/Tags.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

constexpr int kFirstFootstep = 1, kLastFootstep = 13, kFirstBounce = 15;
/// Without a limit a tumbling ragdoll would drum on for as long as it twitches.
constexpr int kMostHits = 11;

}  // namespace

void FloorPlayColl::OnFirstFrame() {
    recorder = Owner().GetScene().Find<Recorder>();
    sounds.CopyFrom(Owner());
}

void FloorPlayColl::OnCollisionEnter(Collider& other) {
    if (other.Owner().HasTag(tags::kRagdoll)) PlayHitSound();
    if (other.Owner().HasTag(tags::kBallProp)) PlayBounceSound();
}

void FloorPlayColl::OnTriggerEnter(Collider& other) {
    // Feet that stand on the floor as the court loads have taken no step.
    if (steps_ <= 1) return;
    if (other.Owner().HasTag(tags::kLFootHandle) || other.Owner().HasTag(tags::kRFootHandle))
        PlayFootStepSound();
}

void FloorPlayColl::PlayHitSound() {
    soundNum = sounds.RandomIndex();
    if (sounds.IsPlaying(soundNum) || !recorder || !recorder->StateIs(RecordingState::recording)) return;
    if (++soundCount > kMostHits) return;
    sounds.Play(soundNum);
    ++recorder->footSoundInt;
}

void FloorPlayColl::PlayBounceSound() {
    soundNum1 = sounds.RandomIndex(kFirstBounce);
    sounds.PlayIfIdle(soundNum1);
}

void FloorPlayColl::PlayFootStepSound() {
    soundNum2 = RandomInt(kFirstFootstep, kLastFootstep + 1);
    if (sounds.PlayIfIdle(soundNum2) && recorder) ++recorder->footSoundInt;
}

void FloorPlayColl::PlayReplaySound() {
    soundNum = sounds.RandomIndex();
    sounds.PlayIfIdle(soundNum);
}

}  // namespace game
