// The animation layers that follow the ball. Each routine steps its own copy of its layer's weight.
#include "engine/animation/Animator.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/player/PlayerAnims.h"

namespace game {
namespace {

// Moves the body, shoulder and arm release layers toward their weights. The routines read the
// weight once at the start and then write their own copy every frame, so two of them on one layer
// would overwrite each other. For the body layer stopFadeInBody settles this: the fade-out sets
// it, which ends both fade-ins at their next check, and runs only while it stays set.
constexpr float kDragWeight = 0.85f, kDragRate = 1.5f;
constexpr float kAfterPoseWeight = 0.75f, kAfterPoseRate = 0.25f;
constexpr float kFadeOutRate = 0.5f;
constexpr float kShoulderWeight = 0.4f;
constexpr float kShoulderHeight = 0.3f;  ///< In chest space: a higher ball raises the shoulder.

}  // namespace

Routine IKRays::FadeInBodyBlend() {
    float weight = Anim().GetLayerWeight(animLayers::kBody);
    while (weight < kDragWeight && !stopFadeInBody && AthleteShown()) {
        weight = MoveTowards(weight, kDragWeight, kDragRate * FrameTime());
        Anim().SetLayerWeight(animLayers::kBody, weight);
        co_await NextFrame();
    }
}

void IKRays::AfterPoseBlend() {
    StartRoutine(FadeInAfterPoseBlend());
}

// Slower than the drag's fade, 3 seconds from 0 to 0.75, and given up as soon as the ball is
// touched; the layer then keeps the weight it has reached.
Routine IKRays::FadeInAfterPoseBlend() {
    float weight = Anim().GetLayerWeight(animLayers::kBody);
    while (weight < kAfterPoseWeight && !stopFadeInBody && AthleteShown() && !ballTouch) {
        weight = MoveTowards(weight, kAfterPoseWeight, kAfterPoseRate * FrameTime());
        Anim().SetLayerWeight(animLayers::kBody, weight);
        co_await NextFrame();
    }
}

Routine IKRays::FadeOutBodyBlend() {
    stopFadeInBody = true;
    float weight = Anim().GetLayerWeight(animLayers::kBody);
    while (weight > 0 && stopFadeInBody && AthleteShown()) {
        weight = MoveTowards(weight, 0, kFadeOutRate * FrameTime());
        Anim().SetLayerWeight(animLayers::kBody, weight);
        co_await NextFrame();
    }
}

// With a maxBallHeight of 0.5, a ball at 0.55 has risen 0.25, which is half, so the weight is 0.2.
// At or below kShoulderHeight both shoulders are written, whichever hand holds the ball, so
// neither stays raised after a pass.
void IKRays::FadeInShoulderBlend() {
    const float rise = ball.relativePoint.y - kShoulderHeight;
    const float shoulderChange = rise / maxBallHeight;
    // Both shoulders take the same weight; the hands holding the ball say which of them take it.
    const float rLyrWeight = kShoulderWeight * Clamp01(shoulderChange);
    const float lLyrWeight = rLyrWeight;
    const BBall& held = *scripts.bBall;
    if (rise <= 0 || held.wasRight || held.wasBoth)
        Anim().SetLayerWeight(animLayers::kRightShoulder, rLyrWeight);
    if (rise <= 0 || held.wasLeft || held.wasBoth)
        Anim().SetLayerWeight(animLayers::kLeftShoulder, lLyrWeight);
}

void IKRays::StartBlendOut() {
    StartRoutine(BlendOutArmReleaseWeights(animLayers::kLeftArmRelease));
}

// SwitchToOneHand may start several of these on one layer. As each steps its own copy, their steps
// do not add up.
Routine IKRays::BlendOutArmReleaseWeights(int layer) {
    float weight = Anim().GetLayerWeight(layer);
    while (weight > 0) {
        weight = MoveTowards(weight, 0, FrameTime());
        Anim().SetLayerWeight(layer, weight);
        co_await NextFrame();
    }
}

}  // namespace game
