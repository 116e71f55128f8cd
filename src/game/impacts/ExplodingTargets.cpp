/*
 * Holds the shared steps of the one-time targets: find the score, accept a single live hit, and
 * blast at the marked position. The handlers call TakeHit first and go on only if it succeeds,
 * then differ in how they score, sound and place the blast.
 */
#include "game/impacts/ExplodingTargets.h"

#include "engine/scene/Scene.h"
#include "game/common/Bodies.h"
#include "game/impacts/RagdollHit.h"
#include "game/impacts/Score.h"
#include "game/impacts/ScoringIds.h"

namespace game {

void ExplodingTarget::OnFirstFrame() {
    if (!score) score = Owner().GetScene().Find<Score>();
    sounds.CopyFrom(Owner());
}

bool ExplodingTarget::TakeHit(const Collider& other) {
    // A touch by anything else leaves `once` unspent, so the target still waits for the ragdoll.
    if (once != 0 || !IsLiveRagdoll(other)) return false;
    once = 1;
    return true;
}

void ExplodingTarget::Blast() const {
    // The qualifier is needed because the member of the same name hides the free function.
    game::Blast(power, explosionPosition->Position(), radius);
}

void ExplosionCollision::OnCollisionEnter(Collider& other) {
    if (!TakeHit(other)) return;
    score->FlopScore(id, other.Owner().Position());
    Blast();
    sounds.Play(0);
}

void ExplosionOnCollision::OnTriggerEnter(Collider& other) {
    if (!TakeHit(other)) return;
    if (id != 0) score->FlopScore(id, other.Owner().Position());
    if (id == scoring::kSoundingTrigger) sounds.Play(0);
    Blast();
}

void ExplosionCollisionTowardsTarget::OnTriggerEnter(Collider& other) {
    if (!TakeHit(other)) return;
    const Vec3 place = other.Owner().Position();
    if (id != 0) score->FlopScore(id, place);
    col->SetEnabled(false);
    const Ray fromGoal(goal->Position(), place - goal->Position());
    // The point lies on the line from the goal through the ragdoll, beyond it: with the ragdoll
    // 100 from the goal and `extra` at 40, the blast is 140 from the goal. It must be moved before
    // Blast(), which reads it.
    explosionPosition->SetPosition(fromGoal.PointAt(Distance(goal->Position(), place) + extra));
    Blast();
    sounds.Play(0);
}

}  // namespace game
