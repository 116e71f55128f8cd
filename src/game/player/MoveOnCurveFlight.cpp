// The take-off, the flight and the landing adjustment.
#include "engine/animation/Animator.h"
#include "engine/ik/FullBodyIk.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/common/Bezier.h"
#include "game/impacts/RagdollScript.h"
#include "game/player/BBall.h"
#include "game/player/IKControl.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/PlayerAnims.h"
#include "game/player/PlayerState.h"
#include "game/player/RunOnCurve.h"
#include "game/player/StartRunButton.h"
#include "game/replay/Recorder.h"
#include "game/replay/SmoothLookAt.h"

namespace game {
namespace {

/// The flight's rate, in t per second, for the shortest and the longest jump.
struct Rate {
    float near, far;
};
// In both tables a charged jump has the lower rate, so it takes longer to cover the same curve,
// and a longer jump is slower in t than a short one.
struct Rates {
    Rate charged, uncharged;
};
constexpr Rates kPlainRates{{0.3f, 0.22f}, {0.4f, 0.27f}};
constexpr Rates kFlickedRates{{0.24f, 0.14f}, {0.3f, 0.21f}};
// Compared with the drag speed, which Charge caps at 375, so a flick is anything above 300 up to
// that cap.
constexpr float kFlickSpeed = 300;
constexpr float kLongestJump = 100;

constexpr float kChargeShare = 0.22f;
constexpr float kHeightPerCharge = 75;
constexpr float kHeightPerDragSpeed = 0.03f;

// The jump assist slows the flight towards these values.
constexpr float kMaxHeightHelp = 600;
constexpr float kSlowestRate = 0.05f;
constexpr float kGrowthWithoutHelp = 0.01f;
constexpr float kGrowthWithFullHelp = 0.00005f;
constexpr float kFallGrowthScale = 20;

constexpr float kSurprise = 0.85f;
constexpr float kSurpriseRate = 0.25f;
constexpr float kFaceRate = 0.75f;

constexpr float kLiftEndsWithin = 8;
constexpr float kVelocityKept = 0.85f;
constexpr float kBallThrow = 3;

// The landing adjustment
constexpr float kProbeHeight = 37;
constexpr float kSideRange = 150, kSideSpeed = 45, kSideZ = 37;
constexpr float kFrontRange = 85, kFrontSpeed = 75;

}  // namespace

void MoveOnCurve::RunJumpCurve() {
    tripZone->SetEnabled(false);
    // The athlete lands on the far side from the take-off. Outside both volumes the target stays
    // where it is and neither flag is set, which leaves AdjustLanding with its frontal case only.
    if (leftSide->WorldBounds().Contains(me->Position())) {
        playerLeftSideOfRimJump = true;
        endTarget->SetPosition(targetObjRight->Position());
    } else if (rightSide->WorldBounds().Contains(me->Position())) {
        playerRightSideOfRimJump = true;
        endTarget->SetPosition(targetObjLeft->Position());
    }

    ++recorder->jumpSoundInt;
    PlayTrickSound();
    rb->SetKinematic(false);
    TossHeight();
    jumpPower->RunPower(power);
    // Fly places the athlete directly, so velocity left from the run is dropped.
    rb->SetVelocity({});
    startPos = starter->Position();
    toss = true;
    // Disarms the jump, so Charge ignores a finger that is still down.
    playerHit = false;

    ikRays->Antic();
    runOnCurve->SetEnabled(false);
    state->check = true;
    ScoreStart.Raise();
}

// At full power `charge` is 0.22. With a height help of 30 and a drag speed of 150 the height is
// 30 + 16.5 + 4.5 = 51. The control point then lies 11% of the way from the curve's end back to
// the athlete; with no charge it is straight above the end.
void MoveOnCurve::TossHeight() {
    const float charge = power * kChargeShare;
    const Vec3 end = ender->Position();
    const Vec3 halfway = Lerp(me->Position(), end, 0.5f);
    const float height = heightHelp + charge * kHeightPerCharge + speed * kHeightPerDragSpeed;
    mid->SetPosition(Lerp(end, halfway, charge) + kUp * height);
    trvlSpeed = 0;

    const float length = Distance(starter->Position(), end) / kLongestJump;
    const auto forLength = [length](Rate rate) { return Lerp(rate.near, rate.far, length); };
    const Rates& rates = speed > kFlickSpeed ? kFlickedRates : kPlainRates;
    const float help = heightHelp / kMaxHeightHelp;
    // For a plain jump of length 50 the uncharged rate is 0.335 and the charged one 0.26. Full
    // power moves 22% of the way between them, to 0.3185, and a help of 30 / 600 = 0.05 brings
    // that down to about 0.305. At that rate the flight would last some 3.3 seconds, less what
    // `speedScale` takes off.
    moveSpeed = Lerp(Lerp(forLength(rates.uncharged), forLength(rates.charged), charge), kSlowestRate, help);
    speedScale = Lerp(kGrowthWithoutHelp, kGrowthWithFullHelp, help);
}

void MoveOnCurve::Fly() {
    moveSpeed += speedScale * FrameTime();
    surpriseScale = MoveTowards(surpriseScale, kSurprise, kSurpriseRate * FrameTime());
    faceScale = MoveTowards(faceScale, 1, kFaceRate * FrameTime());
    anim->SetLayerWeight(animLayers::kFace, faceScale);
    anim->SetLayerWeight(animLayers::kSurprise, surpriseScale);
    // Comes on top of `speedScale`: with no streak it adds 0.0002 * 20 = 0.004 to the rate per
    // second.
    if (state->StateIs(GameState::fallingDown)) moveSpeed += moveSpeedInc * FrameTime() * kFallGrowthScale;

    // The frame in which t reaches 1 still counts as flight; the next one ends it. EndFlight sets
    // t to exactly 1, so the position below is then the curve's end.
    if (trvlSpeed < 1) {
        trvlSpeed += FrameTime() * moveSpeed;
    } else {
        EndFlight();
    }

    // Uses the distance that OnFrame measured before this move. Within 8 units of the end the lift
    // of 5 is dropped, so the athlete comes down onto the curve itself.
    const Vec3 lift = distToEnd > kLiftEndsWithin ? addY : Vec3{};
    me->SetPosition(Bezier(startPos, mid->Position(), ender->Position(), trvlSpeed) + lift);
}

void MoveOnCurve::EndFlight() {
    trvlSpeed = 1;
    // From here physics moves the body. Clearing the flag keeps OnFrame from calling Fly again,
    // which would overwrite the position and repeat the steps below.
    toss = false;
    look->SetEnabled(false);
    rb->SetVelocity(velocity * kVelocityKept);
    ikControl->ikActive = false;
    for (Effector* limb : {&fbik->leftHand, &fbik->rightHand, &fbik->leftFoot, &fbik->rightFoot})
        limb->positionWeight = 0;
    anim->SetBool("pose", false);

    bBall->LetGo();
    bBall->rb->AddForce(me->Forward() * kBallThrow, ForceMode::impulse);
    ragdoll->PlaceRagdoll(dir);
    bBall->Explode();
}

void MoveOnCurve::AdjustLanding() {
    // A side take-off is adjusted from 150 units out, rising or falling. Any other waits until the
    // athlete falls within 85 units. Where both apply, the side case decides the direction below.
    const bool fromSide = (playerLeftSideOfRimJump || playerRightSideOfRimJump) && distToEnd < kSideRange;
    if (!fromSide && !(state->StateIs(GameState::fallingDown) && distToEnd < kFrontRange)) return;

    // Taken once, on the first frame in range. With fixed reference points the probe's offset and
    // the retreat direction do not shift as the athlete flies on.
    if (std::exchange(checkOnce, false)) {
        adjStart = me->Position();
        startLandingAdjSpot = starter->Position();
    }
    const Vec3 landing = endTarget->Position();
    adjUp = Lerp(landing, adjStart, moveAmount);
    playerRefCube->SetPose(WithY(adjUp, kProbeHeight), me->Rotation());
    // The probe stands 10% of the way from the landing target toward `adjStart`. While it overlaps
    // the space near the hoop the target is moved a little each frame; once it is clear, the
    // target stays put.
    if (!playerRefColl->WorldBounds().Intersects(nearHoopColl->WorldBounds())) return;

    // From the side the target slides along z only, toward 37. From the front it backs off toward
    // the place where the jump started.
    const Vec3 moved = fromSide
                           ? MoveTowards(landing, {landing.x, landing.y, kSideZ}, kSideSpeed * FrameTime())
                           : MoveTowards(landing, startLandingAdjSpot, kFrontSpeed * FrameTime());
    // The start spot has a height of its own, so the target's height is restored after the move.
    endTarget->SetPosition(WithY(moved, landing.y));
}

Vec3 MoveOnCurve::Bezier(Vec3 start, Vec3 control, Vec3 end, float t) {
    // The qualifier is needed: inside the class the plain name finds this method, which would call
    // itself.
    return game::Bezier(start, control, end, t);
}

}  // namespace game
