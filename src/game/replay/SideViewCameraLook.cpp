/*
 * Drives the side camera from the drawing area through the run to the ragdoll. Each frame it picks
 * a target, moves toward it within limits and then turns to face it. The StartedRun event switches
 * the target and starts two routines that raise the damping values, so the camera gathers pace
 * gradually. A ragdoll that leaves the arena is scored from here, outside replays.
 */
#include "game/replay/SideViewCameraLook.h"

#include "game/impacts/Score.h"
#include "game/impacts/ScoringIds.h"
#include "game/player/StartRunButton.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

constexpr float kEaseRate = 20;     ///< Per second.
constexpr float kSwapSideX = -145;  ///< Left of this the target is filmed from its other side.
constexpr float kClimbStep = 3;
constexpr float kRunDamping = 4;
constexpr float kRunRotDamping = 0.2f;

bool OverStands(Vec3 p) {
    return p.x > 130 || p.x < -180 || p.z > 175 || p.z < -330;
}

bool OutsideArena(Vec3 p) {
    return p.y < -200 || p.x < -670 || p.y > 625 || p.z < -860 || p.z > 660;
}

}  // namespace

void SideViewCameraLook::OnEnable() {
    StartRunButton::StartedRun.Attach(this, &SideViewCameraLook::Run);
}

void SideViewCameraLook::OnDisable() {
    StartRunButton::StartedRun.Detach(this, &SideViewCameraLook::Run);
}

void SideViewCameraLook::OnFirstFrame() {
    score->SetStart();
    dunkingOffsetSwap = {-dunkingOffset.x, dunkingOffset.y, dunkingOffset.z};
    Owner().SetPosition(targs[kDrawingTarget]->Position() + drawingOffset);
}

void SideViewCameraLook::OnAfterFrame() {
    if (HoldForColorPicking({.move = 225, .turn = 125})) return;
    // Uses the target chosen on the previous frame, since ChooseTarget runs after it.
    if (target && target == targs[kRagdollTarget] && borderCheckOnce) BorderCheck();
    ChooseTarget();
    if (!target) return;

    // The share grows with frame time but stays below 1: 0.05 seconds gives 1 - e^-1, about 0.63.
    const float ease = 1 - std::exp(-kEaseRate * FrameTime());
    if (follow) Follow(ease);
    if (smooth) {
        rotation = LookRotation(target->Position() - Owner().Position());
        // By default `rotDamping` is 0 until the run starts, so a smooth camera does not turn
        // before then.
        Owner().SetRotation(Slerp(Owner().Rotation(), rotation, ease * rotDamping));
    } else {
        Owner().LookAt(target->Position());
    }
}

void SideViewCameraLook::ChooseTarget() {
    if (!running) {
        offset = drawingOffset;
        target = targs[kDrawingTarget];
        return;
    }
    // The side is judged by the former target, before a new one is picked below.
    offset = target && target->Position().x < kSwapSideX ? dunkingOffsetSwap : dunkingOffset;
    // Once the athlete has been hidden this stays false, so showing it again does not take the
    // camera off the ragdoll.
    runOnce = runOnce && targs[kPlayerTarget]->Parent()->IsActiveSelf();
    target = targs[runOnce ? kPlayerTarget : kRagdollTarget];
}

void SideViewCameraLook::Follow(float ease) {
    newPos = target->Position() + offset;
    Vec3 position = MoveTowards(Owner().Position(), newPos, ease * moveDamp);
    position.x = Clamp(position.x, allowedNegX, allowedPosX);
    position.y = std::max(position.y, allowedHeight);
    position.z = Clamp(position.z, allowedNegZ, allowedPosZ);
    // Tested after the clamps, on the place the camera will really take. The climb is at most
    // `ease` times 3 units a frame.
    if (OverStands(position) && position.y < forceHeight) {
        heightAdj = MoveTowards(position.y, forceHeight, ease * kClimbStep);
        position.y = heightAdj;
    }
    Owner().SetPosition(position);
}

void SideViewCameraLook::BorderCheck() {
    if (Recorder::Watching() || !OutsideArena(target->Position())) return;
    // Cleared before scoring, so one exit scores once.
    borderCheckOnce = false;
    score->FlopScore(scoring::kLeftArena, target->Position());
}

void SideViewCameraLook::Run() {
    running = true;
    StartRoutine(SmoothInRot());
    StartRoutine(SmoothInPos());
}

Routine SideViewCameraLook::SmoothInRot() {
    // With the defaults `rotDamping` needs a tenth of a second to go from 0 to 0.2 at 2 per
    // second.
    while (damping < kRunDamping || rotDamping < kRunRotDamping) {
        damping = MoveTowards(damping, kRunDamping, smoothInRotScale * FrameTime());
        rotDamping = MoveTowards(rotDamping, kRunRotDamping, smoothInRotScale * FrameTime());
        co_await EndOfFrame();
    }
}

Routine SideViewCameraLook::SmoothInPos() {
    // From 6 to 90 at 5 per second takes 16.8 seconds by default.
    while (moveDamp < moveDampMax) {
        moveDamp = MoveTowards(moveDamp, moveDampMax, smoothInPosScale * FrameTime());
        co_await EndOfFrame();
    }
}

}  // namespace game
