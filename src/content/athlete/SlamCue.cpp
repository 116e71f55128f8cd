#include "content/athlete/SlamCue.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace content {
namespace {

constexpr float kSlamTime = 0.7f;
/// Where the fall has got to when the hand takes the rim.
constexpr float kHipsBelowRim = 4;
/// Per second, when the athlete turns away or stops falling.
constexpr float kBackOffRate = 3;
/// Degrees off upright, and off facing the rim, beyond which the swing would go nowhere near it.
constexpr float kMaxTilt = 60;
constexpr float kMaxTurn = 80;

}  // namespace

void SlamCue::OnFrame() {
    if (FrameTime() == 0) return;
    const Object& root = Owner();
    const float height = root.Position().y;
    const float fallSpeed = (lastHeight_ - height) / FrameTime();
    lastHeight_ = height;

    const float aboveSlam = height - (rim->Position().y - kHipsBelowRim);
    const bool linedUp = Angle(root.Up(), kUp) < kMaxTilt &&
                         Angle(root.Forward(), WithY(rim->Position() - root.Position(), 0)) < kMaxTurn;
    const float due = linedUp && fallSpeed > 0 ? InverseLerp(fallSpeed * kSlamTime, 0, aboveSlam) : 0;

    // The fall stops dead when the hand meets the rim; that is no reason to back off.
    const float backOff = height > rim->Position().y ? kBackOffRate * FrameTime() : 0;
    progress_ = std::max(due, progress_ - backOff);
    animator->SetFloat("slam", progress_);
}

}  // namespace content
