/*
 * Notices a sudden turn of the root on the floor, turns the listed parts back by as much, and lets
 * that lag fade over the next frames.
 */
#include "content/athlete/Pivot.h"

#include "content/World.h"

namespace content {
namespace {

constexpr float kSuddenTurn = 15;  ///< In one frame; more than any spin.
constexpr float kCatchUpRate = 12;
constexpr float kOnFloorBelow = world::kAthleteStart.y + 1;

}  // namespace

void Pivot::OnAfterFrame() {
    const Transform& root = Owner();
    const float heading = EulerAngles(root.Rotation()).y;
    // Wraps the difference, so 350 to 5 degrees is a turn of 15, not -345. The first frame
    // compares the heading with itself and gives 0.
    const float turn = std::remainder(heading - lastHeading_.value_or(heading), 360.0f);
    lastHeading_ = heading;
    if (std::abs(turn) > kSuddenTurn && root.Position().y < kOnFloorBelow) lag_ -= turn;

    lag_ = Lerp(lag_, 0, kCatchUpRate * FrameTime());
    if (lag_ == 0) return;
    for (Transform* part : parts_) part->RotateAround(root.Position(), kUp, lag_);
}

}  // namespace content
