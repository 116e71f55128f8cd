/*
 * Shows a button that steps CamNum round a list, and in OnAfterFrame turns the owner toward the
 * object at that index. With Getswap off, or an index outside the list, the last target stays in
 * use.
 */
#include "game/devtools/SmoothLookAtCam.h"

#include "engine/physics/RigidBody.h"
#include "engine/ui/Ui.h"

namespace game {
namespace {

constexpr Vec2 kButtonCorner{10, 70};
constexpr Vec2 kButtonSize{50, 30};

}  // namespace

void SmoothLookAtCam::OnFirstFrame() {
    // Three objects give 2. An empty list gives -1, and CamSwap then yields 0.
    MaxCam = static_cast<int>(LookObjects.size()) - 1;
    if (RigidBody* body = Owner().Get<RigidBody>()) body->SetRotationFrozen(true);
}

void SmoothLookAtCam::OnFrame() {
    const Vec2 corner = kButtonCorner * Vec2{x, y}, size = kButtonSize * Vec2{b, c};
    if (ImmediateButton({corner.x, corner.y, size.x, size.y}, "Swap")) CamSwap();
}

void SmoothLookAtCam::OnAfterFrame() {
    if (Getswap && CamNum >= 0 && CamNum < std::ssize(LookObjects)) target = LookObjects[CamNum];
    if (!target) return;
    if (!smooth) return Owner().LookAt(target->Position());
    const Quat facing = LookRotation(target->Position() - Owner().Position());
    // Turns by a share of what remains: a 0.02 second frame with damping 6 covers 0.12 of it.
    Owner().SetRotation(Slerp(Owner().Rotation(), facing, FrameTime() * damping));
}

void SmoothLookAtCam::CamSwap() {
    CamNum = CamNum < MaxCam ? CamNum + 1 : 0;
}

}  // namespace game
