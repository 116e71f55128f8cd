/*
 * Casts a ray down each frame and infers the phase of play from the height, its change since the
 * last frame and the speed kept by PlayerAnims. While `check` is set it also adds up turns about
 * two axes, pays out a trick for whole turns, and keeps the flags for facing the rim. A clockwise
 * award during the tutorial's spin step starts a routine that brakes the body over several frames
 * and then raises SpinFlip.
 */
#include "game/player/PlayerState.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/common/Tags.h"
#include "game/frontend/TutorialScript.h"
#include "game/impacts/CrowdSoundController.h"
#include "game/impacts/Score.h"
#include "game/player/Helpers.h"
#include "game/player/IKRays.h"
#include "game/player/PlayerAnims.h"

namespace game {
namespace {

constexpr float kGroundRayLength = 1000;
constexpr float kAirborneHeight = 11;
constexpr float kCrowdStandHeight = 100;
constexpr float kRunningSpeed = 0.02f;
constexpr float kStoppedSpeed = 0.1f;
constexpr float kBackToRimDot = -0.2f;
constexpr float kSpinBraking = 20;         ///< rad/s per second.
constexpr float kLongestRimTouch = 0.15f;  ///< Seconds; a dunk is decided sooner.
constexpr float kWholeTurn = 360;

constexpr int kClockwiseSpin = 32;
constexpr int kCounterClockwiseSpin = 33;
constexpr int kBackFlip = 34;
constexpr int kFrontFlip = 35;

}  // namespace

void PlayerState::OnFrame() {
    if (check) {
        CountTurns();
        UpdateFacing();
    }

    const auto hit = Raycast({me->Position(), -kUp}, kGroundRayLength, myLayers);
    // With no hit there is no new height, so the state and `previousDist` stay as they are.
    if (!hit) return;
    if (hit->object->HasTag(tags::kGroundCheck)) {
        dist = hit->distance;
        maxDist = std::max(maxDist, dist);
    }

    if (crowdStandUp && dist > kCrowdStandHeight) {
        // Cleared even when nobody listens, so the height is acted on once until something sets
        // the flag again.
        crowdStandUp = false;
        if (Stand.HasHandlers()) {
            crowdSoundController->RandomSwell();
            Stand.Raise();
        }
    }

    // Must run before `previousDist` is overwritten, as it tells rising from falling by comparing
    // the two heights.
    InferState();
    previousDist = hit->distance;
}

// The first matching test wins. A fall ends only by coming below a height of 11, and a rising
// athlete is never taken for a runner, however low. If the height has not changed, neither jump
// test matches and the state can persist.
void PlayerState::InferState() {
    const bool airborne = dist >= kAirborneHeight;
    if (StateIs(GameState::fallingDown)) {
        if (!airborne) SetCurrentState(GameState::grounded);
    } else if (!StateIs(GameState::jumpingUp) && !airborne && playerAnims->speed > kRunningSpeed) {
        SetCurrentState(GameState::running);
    } else if (airborne && dist > previousDist) {
        SetCurrentState(GameState::jumpingUp);
    } else if (airborne && dist < previousDist) {
        SetCurrentState(GameState::fallingDown);
    } else if (StateIs(GameState::running) && playerAnims->speed < kStoppedSpeed) {
        SetCurrentState(GameState::grounded);
    } else if (StateIs(GameState::onRim) && GetStateTime() > kLongestRimTouch) {
        // A hand that only brushed the rim has halted the flight, and no height would ever change again.
        SetCurrentState(GameState::fallingDown);
    }
}

void PlayerState::CountTurns() {
    facing = WithY(me->Right(), 0);
    // The angle has no sign, so the cross product decides which total it joins. The totals do not
    // cancel: 100 degrees one way and 100 back leave 100 in each.
    angle = Angle(lastPoint, facing);
    (Cross(lastPoint, facing).y < 0 ? totalRotationsNeg : totalRotationsPos) += angle;
    lastPoint = facing;

    facing2 = me->Up();
    // Dropping x leaves the tilt in the y-z plane, where flips are counted.
    facing2.x = 0;
    angle2 = Angle(lastPoint2, facing2);
    (Cross(lastPoint2, facing2).x < 0 ? totalFlipNeg : totalFlipPos) += angle2;
    lastPoint2 = facing2;

    // The award is evaluated first, so the trick is counted whether or not the tutorial is at this
    // step.
    if (AwardWholeTurn(totalRotationsPos, checkRotationsPos, score->cwTwist, kClockwiseSpin) &&
        TutorialStep(tutorialScript) == TutorialScript::kSpin && SpinFlip.HasHandlers()) {
        StartRoutine(TutorialWaitSmooth());
    }
    AwardWholeTurn(totalRotationsNeg, checkRotationsNeg, score->ccwTwist, kCounterClockwiseSpin);
    AwardWholeTurn(totalFlipNeg, checkFlipNeg, score->backFlip, kBackFlip);
    AwardWholeTurn(totalFlipPos, checkFlipPos, score->frontFlip, kFrontFlip);
}

// A total of 365 against a threshold of 360 sets the count to 1 and the threshold to 720. Exactly
// 360 earns nothing yet. A leap from 350 to 730 sets the count to 2 but adds one trick, as there
// is one addition per call.
bool PlayerState::AwardWholeTurn(float total, float& threshold, float& count, int trick) {
    if (total <= threshold) return false;
    count = std::floor(total / kWholeTurn);
    threshold = (count + 1) * kWholeTurn;
    score->AddToTrickList(trick);
    return true;
}

void PlayerState::UpdateFacing() {
    faceDir = target->Position() - me->Position();
    const float toward = Dot(faceDir, me->Forward());
    // Between -0.2 and 0 both flags keep their values, so they do not flicker while the athlete is
    // side-on to the rim.
    if (toward > 0 || toward < kBackToRimDot) {
        faceToRim = toward > 0;
        backToRim = !faceToRim;
    }
}

Routine PlayerState::TutorialWaitSmooth() {
    while (backToRim) co_await NextFrame();
    ikRays->stopSpin = true;

    const auto anyPositive = [](Vec3 v) { return v.x > 0 || v.y > 0 || v.z > 0; };
    while (anyPositive(rb->AngularVelocity())) {
        // At 20 rad/s per second a spin of 10 rad/s takes half a second to stop.
        rb->SetAngularVelocity(MoveTowards(rb->AngularVelocity(), Vec3{}, kSpinBraking * FrameTime()));
        co_await NextFrame();
    }
    rb->SetAngularVelocity({});
    // Raised last, so listeners are called after the spin has been set to zero.
    SpinFlip.Raise();
}

}  // namespace game
