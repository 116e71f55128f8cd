// From the hands' reach for the rim to the slam, and then the hang or the fall.
#include <functional>

#include "engine/ik/LookAtIk.h"
#include "engine/physics/Collider.h"
#include "game/common/Bodies.h"
#include "game/impacts/RagdollScript.h"
#include "game/impacts/Score.h"
#include "game/player/Arm.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/player/PlayerState.h"

namespace game {
namespace {

constexpr float kGazeRise = 0.6f;  ///< Above the rim, per unit of the athlete's height.
constexpr float kSlamRange = 16;
constexpr float kApproachRate = 10;  ///< A ball out of range is waited for a tenth of a second.
constexpr float kLowestBall = -5;    ///< From the rim point: a lower ball is not dunked.
constexpr float kNudgedAbove = 1;    ///< A higher one is helped toward the rim point.
constexpr float kNudge = 0.15f;
constexpr float kShoulderWeight = 0.5f;
constexpr Vec3 kRightBendGoal{0.52f, 0.156f, 1.28f};
constexpr Vec3 kLeftBendGoal{-kRightBendGoal.x, kRightBendGoal.y, kRightBendGoal.z};
constexpr int kQuickTestAboveStreak = 24;  ///< Such jumps fall too fast to wait another frame.

struct Hang {
    void (RagdollScript::*place)();
    float points;
    int trick;
};
constexpr Hang kRightHang{&RagdollScript::PlaceRagdollRightHand, 300, 36};
constexpr Hang kLeftHang{&RagdollScript::PlaceRagdollLeftHand, 300, 37};
constexpr Hang kBothHang{&RagdollScript::PlaceRagdollBothHands, 500, 38};

}  // namespace

Routine IKRays::ToRim(Vec3 start, bool* flag) {
    scripts.ik->weight = 1;
    ballStart = start;
    slamDistance = Distance(ball.ballVis->Position(), RimPoint());
    for (float waited = 0; waited < 1 && slamDistance > kSlamRange;) {
        slamDistance = Distance(ball.ballVis->Position(), RimPoint());
        waited = MoveTowards(waited, 1, FrameTime() * kApproachRate);
        co_await NextFrame();
    }
    co_await EndOfFrame();
    if (ball.ballVis->Position().y > RimPoint().y + kLowestBall) *flag = true;
}

void IKRays::OnAfterFrame() {
    scripts.lookAt->targetPosition = RimPoint() + kUp * kGazeRise * player.playerObj->Position().y;
    if (startBothHands) BothHands();
    if (!AthleteShown()) return;

    const BBall& held = *scripts.bBall;
    if (bothToRim && held.wasBoth) ReachForRim(Hands::both);
    if (lToRim && held.wasLeft) ReachForRim(Hands::left);
    if (rToRim && held.wasRight) ReachForRim(Hands::right);
}

void IKRays::ReachForRim(Hands hands) {
    if (hands != Hands::right) PutHandOnRim(Hands::left);
    if (hands != Hands::left) PutHandOnRim(Hands::right);
    StartRoutine(TurnOnHandColliders(hands));
}

void IKRays::PutHandOnRim(Hands hand) {
    const bool left = hand == Hands::left;
    const Arm arm(*scripts.ik, hand);
    arm.hand.SetWeights(1);
    arm.shoulder.positionWeight = kShoulderWeight;

    const auto takeHold = [&](InteractionTarget& target, const Transform& wrist) {
        scripts.interaction->Start(arm.side, target);
        arm.hand.position = wrist.Position();
        arm.hand.rotation = wrist.Rotation();
    };
    if (scripts.state->faceToRim) {
        takeHold(*scripts.facingRimTarget, left ? *player.leftHandEndPos : *player.rightHandEndPos);
    } else if (scripts.state->backToRim) {
        takeHold(*scripts.backwardRimTarget,
                 left ? *player.leftHandEndPosBackward : *player.rightHandEndPosBackward);
    }

    (left ? player.lBend : player.rBend)->SetLocalPosition(left ? kLeftBendGoal : kRightBendGoal);
    arm.bend.weight = 1;
}

Routine IKRays::TurnOnHandColliders(Hands setUp) {
    StartRoutine(BallRelease());
    co_await NextFrame();
    if (setUp != Hands::left) rightHandColl->SetEnabled(true);
    if (setUp != Hands::right) leftHandColl->SetEnabled(true);
    if (Score::dunkStreak <= kQuickTestAboveStreak) co_await NextFrame();
    StartRoutine(HandsOnRim());
}

Routine IKRays::BallRelease() {
    co_await EndOfFrame();
    if (!std::exchange(ballDirOnce, false)) co_return;
    LetBallGo();
    scripts.bBall->SlamDown();
}

Routine IKRays::HandsOnRim() {
    co_await EndOfFrame();
    // After a crash in the meantime the ragdoll is already on its way.
    if (!std::exchange(runOneTime, false) || !AthleteShown()) co_return;

    const auto onRim = [this](const Collider* hand) {
        return hand->IsEnabled() && hand->WorldBounds().Intersects(rimColl->WorldBounds());
    };
    const BBall& held = *scripts.bBall;
    const Hang* hang = nullptr;
    if (held.wasBoth && onRim(rightHandColl) && onRim(leftHandColl)) hang = &kBothHang;
    if (held.wasRight && onRim(rightHandColl)) hang = &kRightHang;
    if (held.wasLeft && onRim(leftHandColl)) hang = &kLeftHang;

    if (!hang) {
        LetBallGo();
        scripts.ragdoll->PlaceRagdoll(-kUp);
        co_return;
    }
    BallDunkPos();
    std::invoke(hang->place, scripts.ragdoll);
    scripts.score->scoreCalc += hang->points;
    scripts.score->AddToTrickList(hang->trick);
}

void IKRays::BallDunkPos() {
    const Vec3 seenAt = ball.ballVis->Position();
    if (seenAt.y <= RimPoint().y + kNudgedAbove) return;

    // The logical ball goes first, because it carries the visible one by now.
    const Vec3 halfway = Lerp(seenAt, RimPoint(), 0.5f);
    ball.ball->SetPosition(halfway);
    ball.ballVis->SetPosition(halfway);
    MakeDynamic(*ballVisRb);
    ballVisRb->AddForce(Normalized(RimPoint() - seenAt) * kNudge, ForceMode::impulse);
}

}  // namespace game
