/*
 * Turns an object toward its target after each frame, by a share of the remaining angle or,
 * without `smooth`, all at once; Wait disables the component 0.2 seconds later.
 */
#include "game/replay/SmoothLookAt.h"

namespace game {
namespace {

constexpr float kEnabledSeconds = 0.2f;

}  // namespace

void SmoothLookAt::Wait() {
    StartRoutine("Waiter", Waiter());
}

Routine SmoothLookAt::Waiter() {
    co_await Seconds(kEnabledSeconds);
    SetEnabled(false);
}

void SmoothLookAt::OnAfterFrame() {
    if (target) TurnToward(Owner(), target->Position(), smooth ? FrameTime() * damping : 1);
}

void TurnToward(Transform& object, Vec3 point, float share) {
    object.SetRotation(Slerp(object.Rotation(), LookRotation(point - object.Position()), share));
}

}  // namespace game
