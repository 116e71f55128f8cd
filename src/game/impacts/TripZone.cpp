#include "game/impacts/TripZone.h"

#include "game/common/Bodies.h"
#include "game/common/Tags.h"
#include "game/impacts/CrowdSoundController.h"
#include "game/impacts/RagdollScript.h"
#include "game/player/BBall.h"
#include "game/player/PlayerState.h"

namespace game {
namespace {

constexpr float kTripPush = 2.75f;

}  // namespace

void TripZone::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(tags::kPlayer)) return;
    if (!state->StateIs(GameState::running) && !state->StateIs(GameState::prepareToJump)) return;

    bBall->LetGo();
    bBall->StartRoutine(bBall->SureToExplode());
    ragdoll->PlaceRagdoll(ragdoll->characterBoneSource->Forward() * kTripPush);
    crowdSoundController->Cheer3();
}

}  // namespace game
