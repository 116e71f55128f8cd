/*
 * Turns a series of stances into a playable clip. Performance corrects the aims in the keys, runs
 * a track through them and adds a lag to each moment it samples. StanceClip then mirrors that
 * moment if need be and hands it to WritePose. Mirroring comes last, so keys are always written
 * for the right hand.
 */
#include "content/athlete/clips/Stance.h"

namespace content {
namespace {

/// Seconds by which loose parts trail, and how much of the lag shows.
constexpr float kTrailTime = 0.07f;
constexpr float kHeadTrail = 0.4f;
constexpr float kWristTrail = 55;

/// A hand that takes or leaves the ball should travel straight to or from it.
void AimAtBall(Arm& arm, Vec3 ball, Bone shoulder, float side) {
    // At full hold the pose ignores the aim, but the curve towards a key with a free hand still
    // blends from it.
    if (arm.hold < 1) return;
    const Vec3 toBall = ball - RestPosition(shoulder);
    arm.aim = Normalized({side * toBall.x + kBallRadius, toBall.y, toBall.z});
}

}  // namespace

Leg Step(float x, float z, float heel, float lift) {
    return {{x, RestPosition(Bone::rightFoot).y + lift, z}, {0.15f, 0, 1}, heel};
}

Leg Swing(float thigh, float knee, float spread, float toes) {
    const Quat upper = AngleAxis(-thigh, kRight) * AngleAxis(spread, kForward);
    const Vec3 shin = AngleAxis(knee, kRight) * InfoOf(Bone::rightFoot).offset;
    const Vec3 span = upper * (InfoOf(Bone::rightLeg).offset + shin);
    // The knee points midway between the fronts of thigh and shin.
    return {RestPosition(Bone::rightUpLeg) + span, upper * AngleAxis(knee / 2, kRight) * kForward, toes, 1,
            Length(span)};
}

Stance ForHand(float side, const Stance& stance) {
    if (side > 0) return stance;
    Stance mirrored = stance;
    std::swap(mirrored.right, mirrored.left);
    std::swap(mirrored.legs.right, mirrored.legs.left);
    // Limbs count x outward, so swapping them is enough; these values are measured across the
    // whole body and must change sign.
    for (float* sideways :
         {&mirrored.torso.turn, &mirrored.torso.lean, &mirrored.torso.glance, &mirrored.ball.x,
          &mirrored.attitude.y, &mirrored.attitude.z, &mirrored.hips.x, &mirrored.pelvisTurn})
        *sideways = -*sideways;
    return mirrored;
}

AnimationClip StanceClip(float duration, std::function<Stance(float)> at, float side) {
    return {.duration = duration,
            .sample = [at = std::move(at), side](float time, const AnimatorParameters&,
                                                 std::span<BonePose> pose) {
                WritePose(ForHand(side, at(time)), pose);
            }};
}

// Needs at least two keys, in order of time.
std::function<Stance(float)> Performance(std::vector<StanceKey> keys) {
    for (auto& [time, stance] : keys) {
        AimAtBall(stance.right, stance.ball, Bone::rightArm, 1);
        AimAtBall(stance.left, stance.ball, Bone::leftArm, -1);
    }
    return [track = Track<Stance>(keys)](float time) {
        Stance stance = track.At(time);
        // Before the first key the track holds its first value, so nothing trails at the start.
        const Stance earlier = track.At(time - kTrailTime);
        // If the bow went from 10 to 20 degrees within the trail time, the nod loses 4 and the
        // gaze lags behind the chest.
        stance.torso.nod += kHeadTrail * (earlier.torso.bow - stance.torso.bow);
        for (Arm Stance::*arm : {&Stance::right, &Stance::left}) {
            Arm& now = stance.*arm;
            // An aim that rose by 0.2 bends a free hand 11 degrees towards its palm; a full hold
            // cancels this.
            now.wrist += kWristTrail * (now.aim.y - (earlier.*arm).aim.y) * (1 - Clamp01(now.hold));
        }
        return stance;
    };
}

}  // namespace content
