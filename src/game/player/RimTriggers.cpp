/*
 * Turns contacts of the ball and the hands near the hoop into the end of a dunk. While the athlete
 * is falling, ball contact starts a routine that waits for a low head and a full count, then has
 * IKRays send the hand or hands that hold the ball. Separately, a hand that had the ball and meets
 * the rim switches the state to onRim.
 */
#include "game/player/RimTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/common/Tags.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/player/PlayerAnims.h"
#include "game/player/PlayerState.h"

namespace game {
namespace {

constexpr float kTicksPerSpeed = 10;
constexpr float kLastTick = 1.1f;
constexpr float kHighestHead = 43;  ///< The count waits while the head is above this.

}  // namespace

void BallGuide::OnTriggerStay(Collider& other) {
    if (!other.Owner().HasTag(tags::kBall) || !state->StateIs(GameState::fallingDown)) return;
    // Stay callbacks repeat while an overlap lasts, so both colliders go off before the routine
    // starts.
    coll->SetEnabled(false);
    coll2->SetEnabled(false);
    adjTickSpeed = tickSpeed + anims->speed * kTicksPerSpeed + std::abs(playerRb->AngularVelocity().x);
    StartRoutine(Guide());
    state->check = false;
    ikRays->ball.canSwitch = false;
}

Routine BallGuide::Guide() {
    ball->SetPosition(ikRays->ball.ballVis->Position());
    while (ticks < 1) {
        if (ikRays->player.headMark->Position().y > kHighestHead) {
            co_await NextFrame();
        } else {
            // Aiming at 1.1 lets the count cross the loop's limit of 1. At an adjusted speed of 2
            // per second that takes half a second.
            ticks = MoveTowards(ticks, kLastTick, FrameTime() * adjTickSpeed);
        }
        co_await NextFrame();
    }

    // Read after the wait, so a change of hands during the fall still picks the right one.
    switch (ikRays->scripts.bBall->currentBallState) {
        case BBall::BallState::leftHand: ikRays->StartLeftHand(ball->Position()); break;
        case BBall::BallState::rightHand: ikRays->StartRightHand(ball->Position()); break;
        case BBall::BallState::bothHands: ikRays->StartBothHands(ball->Position()); break;
        default: break;
    }
}

void HandCollider::Meet(const Collider& other, bool handHadBall) {
    if (!other.Owner().HasTag(tags::kRim) || !(handHadBall || bBall->wasBoth)) return;
    coll->SetEnabled(false);
    state->SetCurrentState(GameState::onRim);
}

void LeftHandCollider::OnTriggerStay(Collider& other) {
    Meet(other, bBall->wasLeft);
}

void RightHandCollider::OnTriggerEnter(Collider& other) {
    Meet(other, bBall->wasRight);
}

}  // namespace game
