/*
 * Turns contacts with the tutorial's colliders into actions of the player. A touch on the floor
 * asks for a line, and the ball's entry into the hoop box starts a reach with whichever hands hold
 * it.
 */
#include "game/frontend/TutorialColliders.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/player/MovementLine.h"

namespace game {

void TutorialFloorCollider::OnTouched() {
    // The floor is still there during the run, which a new line would send astray.
    if (movementLine->Owner().IsActive()) movementLine->TutorialLine();
}

void TutorialHoopCollider::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(tags::kBall)) return;
    // Switched off before the reach starts, so the ball cannot set off a second one by entering
    // again.
    Owner().Get<BoxCollider>()->SetEnabled(false);

    const auto reach = [this](std::string_view hands, void (IKRays::*begin)(Vec3)) {
        Log("starting {} from BallGuide", hands);
        start = ikRays->ball.ballVis->Position();
        std::invoke(begin, ikRays, start);
    };
    switch (ikRays->scripts.bBall->currentBallState) {
        case BBall::BallState::leftHand: reach("Left hand", &IKRays::StartLeftHand); break;
        case BBall::BallState::rightHand: reach("Right hand", &IKRays::StartRightHand); break;
        case BBall::BallState::bothHands: reach("Both hands", &IKRays::StartBothHands); break;
        // With the ball in no hand there is no reach, though the box is already off.
        default: break;
    }
    Log(" I ran tutorial hoop collider stuff");
}

}  // namespace game
