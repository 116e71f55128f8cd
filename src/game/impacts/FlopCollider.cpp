/*
 * Reports the ragdoll's entry into a zone through a static event, once, as the zone's collider is
 * then switched off. Zones with a crowd also swap its models: an entry shows the reaction to the
 * current pose, and the player's Stand event brings the crowd to its feet.
 */
#include "game/impacts/FlopCollider.h"

#include "engine/math/Random.h"
#include "game/impacts/RagdollHit.h"
#include "game/impacts/ScoringIds.h"
#include "game/player/PlayerState.h"

namespace game {
namespace {

// Indices into `crowd`. A reaction directly follows its pose, and React() relies on this by
// showing `pose + 1`.
enum CrowdPose { kSeated, kSeatedReaction, kStanding, kStandingReaction };

}  // namespace

void FlopCollider::OnEnable() {
    PlayerState::Stand.Attach(this, &FlopCollider::CrowdStand);
}

void FlopCollider::OnDisable() {
    PlayerState::Stand.Detach(this, &FlopCollider::CrowdStand);
}

void FlopCollider::OnTriggerEnter(Collider& other) {
    // Several limbs may enter in one physics step.
    if (!IsLiveRagdoll(other) || !myCollider->IsEnabled()) return;
    myCollider->SetEnabled(false);
    if (HasCrowd()) React();
    FlopHits.Raise(flopID, other.Owner().Position());
}

bool FlopCollider::HasCrowd() const {
    return (flopID == scoring::kNearCrowd || flopID == scoring::kFarCrowd) && crowd.size() > kSeatedReaction;
}

void FlopCollider::React() {
    for (const std::size_t pose : {kSeated, kStanding}) {
        // A pose without a reaction is left as it is: with three models, standing is 2 and 3 is
        // past the end.
        if (pose + 1 >= crowd.size() || !crowd[pose]->IsActiveSelf()) continue;
        crowd[pose]->SetActive(false);
        crowd[pose + 1]->SetActive(true);
        return;
    }
}

void FlopCollider::CrowdStand() {
    if (HasCrowd() && crowd.size() > kStanding) StartRoutine(StandUp());
}

Routine FlopCollider::StandUp() {
    // The wait is drawn per zone, so the stands do not rise as one.
    co_await Seconds(RandomFloat(0.75f, 1.5f));
    // Any other model goes off, including a reaction on show.
    for (Object* pose : crowd) pose->SetActive(pose == crowd[kStanding]);
}

}  // namespace game
