#pragma once

#include <vector>

#include "content/athlete/clips/Stance.h"
#include "engine/animation/AnimatorController.h"

/// The athlete's clips. A `side` is -1 for the left and 1 for the right.
namespace content {

// On the ground, with the ball on the ball bone.

AnimationClip IdleClip();
AnimationClip StandingCrouchClip();
/// Keeps step with the run, so that it can fade into it at any time after its first half.
AnimationClip StartClip(float side);
/// `crouch` runs from 0, upright, to 1, gathered for the jump.
AnimationClip RunClip(float crouch);
AnimationClip RunningTakeOffClip();
AnimationClip StandingTakeOffClip();

// In the air, with the ball in the hand of `side`.

inline constexpr int kDunkPoseCount = 17;
AnimationClip DunkPoseClip(int number, float side);
/// While the body flips, and while it spins.
AnimationClip TuckClip(float side);
AnimationClip TwirlClip(float side);
/// The wind-up and the swing down to the rim. It follows the "slam" parameter instead of the clock.
AnimationClip SlamClip(float side);

/// A move with the ball, written for the right hand.
struct Trick {
    int selector;  ///< The "trickNumber" that plays it.
    int number;    ///< What it reports to the score.
    const char* name;
    /// Between the carry that it starts from and the one it ends in. The ball's events follow from the holds.
    std::vector<StanceKey> keys;

    bool ChangesHands() const { return keys.back().value.right.hold == 0; }
};
const std::vector<Trick>& Tricks();
/// Its last event is "TrickReset".
AnimationClip TrickClip(const Trick& trick, float side);

/// The layers that follow the first, in order.
std::vector<AnimatorLayer> OverlayLayers();

/// Made on first use.
const AnimatorController& AthleteController();

}  // namespace content
