/*
 * Scores passages through the goal, with one flag for the ball's mark and another for the ragdoll,
 * so neither uses up the other's score.
 */
#include "game/impacts/CroquetGoal.h"

#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/impacts/Score.h"
#include "game/impacts/ScoringIds.h"
#include "game/replay/Recorder.h"

namespace game {

void CroquetGoal::OnFirstFrame() {
    score = Score::GetScoreScript();
}

void CroquetGoal::OnTriggerEnter(Collider& other) {
    if (Recorder::Watching()) return;
    const Object& passer = other.Owner();
    // The tag is tested first, so other visitors do not spend the flag.
    if (passer.HasTag(tags::kMark) && std::exchange(once, 1) == 0)
        score->FlopScore(scoring::kCroquetBall, passer.Position());
    if (passer.HasTag(tags::kRagdoll) && std::exchange(playerOnce, 1) == 0)
        score->FlopScore(scoring::kCroquetRagdoll, passer.Position());
}

}  // namespace game
