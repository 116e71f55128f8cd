/*
 * Eases the camera's owner toward a point beyond `frameTarget`, raised and offset, then turns it
 * toward `lookAtTarget`. The move comes before the turn, because the turn is worked out from the
 * new position, and the clamp comes last so that it acts on the finished pose.
 */
#include "game/replay/SmoothLookFrame.h"

#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/SmoothLookAt.h"

namespace game {
namespace {

// The pulled-out view of the replay.
constexpr float kReplayOffsetX = 21.1f;
constexpr float kReplayDistance = 44;
constexpr float kReplayHeight = 17.5f;

// A target left of this x is framed from further back.
constexpr float kFarTargetX = -60;
constexpr float kFarTargetDistance = 60;

}  // namespace

void SmoothLookFrame::SetDistance() {
    offset.x = kReplayOffsetX;
    distance = kReplayDistance;
    height = kReplayHeight;
}

void SmoothLookFrame::OnFirstFrame() {
    if (Iphone6Settings) SetDistance();
}

void SmoothLookFrame::OnAfterFrame() {
    if (HoldForColorPicking({.move = 200, .turn = 200})) return;
    if (!lookAtTarget || !frameTarget || dontUse) return;

    const Vec3 framed = frameTarget->Position();
    if (framed.x < kFarTargetX)
        distance = MoveTowards(distance, kFarTargetDistance, distDamping * FrameTime());
    // With the look target at z 0, the framed one at z 30 and a distance of 10, the wanted place
    // is z 40 before offset and height are added.
    direction = framed - lookAtTarget->Position();
    wantedPosition = framed + Normalized(direction) * distance + offset + kUp * height;
    Owner().SetPosition(Lerp(Owner().Position(), wantedPosition, damping * FrameTime()));
    TurnToTarget();
    if (cam->Position().y < allowedHeight) {
        cam->SetPosition(WithY(cam->Position(), allowedHeight));
        TurnToTarget();
    }
    followTargetFromHere->ClampCamera();
}

void SmoothLookFrame::TurnToTarget() {
    TurnToward(Owner(), lookAtTarget->Position(), FrameTime() * damping);
}

}  // namespace game
