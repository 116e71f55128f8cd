#include "game/impacts/Rim.h"

#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/impacts/RagdollScript.h"

namespace game {

void RimSoundCheck::OnFirstFrame() {
    startPivot = pivot->LocalRotation();
}

void RimSoundCheck::OnFrame() {
    const bool bent = !Approximately(pivot->LocalRotation(), startPivot);
    if (bent == ragdoll->started) return;
    ragdoll->started = bent;
    ragdoll->PlayRandomSound();
}

void RimSoundColl::OnFirstFrame() {
    sounds.CopyFrom(Owner());
}

void RimSoundColl::OnCollisionEnter(Collider& other) {
    if (other.Owner().HasTag(tags::kRim)) PlayRandomSound();
}

void RimSoundColl::PlayRandomSound() {
    soundNum = sounds.RandomIndex();
    sounds.PlayIfIdle(soundNum);
}

void RotateRimObj::OnFirstFrame() {
    startRot = rim->Rotation();
}

void RotateRimObj::OnFrame() {
    target = player->Position();
    const Quat facing = LookRotation(target - rim->Position());
    rimRot = QuatXyzw(0, facing.y, 0, facing.w);
    rim->SetRotation(rimRot);
}

}  // namespace game
