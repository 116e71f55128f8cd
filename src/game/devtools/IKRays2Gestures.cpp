// What the finger does while it stays down.

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/devtools/IKRays2.h"
#include "game/player/BBall.h"
#include "game/player/IKControl.h"
#include "game/player/PlayerState.h"
#include "game/replay/SmoothLookAt.h"

namespace game {
namespace {

// Torque per unit of pointer speed
constexpr float kLimbTorque = 0.01f;
constexpr float kGroundTorque = 0.5f;
constexpr float kAirTorque = 0.15f;

constexpr float kDepthKeySpeed = 11.5f;
constexpr float kMostDepthOffset = 2.5f;
constexpr float kRimPullRange = 20;
constexpr float kRimPullSpeed = 2;
constexpr float kCarrySpeed = 40;

}  // namespace

Routine IKRays2::DragObject() {
    // A `continue` still waits a frame, as the wait is the loop's own step.
    for (; input::Held(0) && handle; co_await NextFrame()) {
        const Vec3 point = PointerPoint();
        if (scripts.sLook->IsEnabled()) continue;
        handle->SetPosition(point);
        MeasureSpeeds();
        player.playerRb->angularDrag = angDrag;
        player.playerRb->AddRelativeTorque(Vec3{mouse.speedX, 0, mouse.speedY} * kLimbTorque);
    }
}

Routine IKRays2::SpinObject() {
    for (; input::Held(0) && handle; co_await NextFrame()) {
        if (scripts.sLook->IsEnabled() || FrameTime() == 0) continue;
        objVelocity = (handle->Position() - objPrevious) / FrameTime();
        objPrevious = handle->Position();
        MeasureSpeeds();
        player.playerRb->angularDrag = playerSpinDrag;
        // On the ground only sideways movement turns the body, about the world's up axis: a speed
        // of 200 gives a torque of -100. In the air both directions count, about the body's own
        // axes, and 200 sideways gives -30.
        if (scripts.state->IsOnGround())
            player.playerRb->AddTorque(kUp * -mouse.speedX * kGroundTorque);
        else
            player.playerRb->AddRelativeTorque(Vec3{mouse.speedY, -mouse.speedX, 0} * kAirTorque);
    }
}

Routine IKRays2::BallGrab() {
    const IKControl& homes = *scripts.ikControl;
    if (homes.rightHandHome) handles.rHandHandle->SetPosition(homes.rightHandHome->Position());
    if (homes.leftHandHome) handles.lHandHandle->SetPosition(homes.leftHandHome->Position());
    distanceOffset = 0;

    for (; input::Held(0) && handle; co_await NextFrame()) {
        const float depthKeys = (input::KeyHeld('i') ? 1.0f : 0.0f) - (input::KeyHeld('o') ? 1.0f : 0.0f);
        distanceOffset += depthKeys * kDepthKeySpeed * FrameTime();
        distanceOffset = Clamp(distanceOffset, -kMostDepthOffset, kMostDepthOffset);

        const bool left = scripts.bBall->BallStateIs(BBall::BallState::leftHand);
        // Unless one hand alone has the ball, the offset still changes but no hand moves.
        if (!left && !scripts.bBall->BallStateIs(BBall::BallState::rightHand)) continue;
        Transform& hand = left ? *handles.lHandHandle : *handles.rHandHandle;
        rimDistance = Distance(handle->Position(), rimTarget->Position());
        // Near the rim the pointer no longer steers: the hand is drawn to the rim at 2 units a
        // second instead of following at 40.
        const bool nearRim = rimDistance < kRimPullRange;
        const Vec3 goal = nearRim ? rimTarget->Position() : PointerPoint(distanceOffset);
        hand.SetPosition(
            MoveTowards(hand.Position(), goal, (nearRim ? kRimPullSpeed : kCarrySpeed) * FrameTime()));
    }
}

void IKRays2::MeasureSpeeds() {
    // Without frame time the last speeds stand. They also outlive the gesture, so that the release
    // can use them.
    if (FrameTime() == 0) return;
    mouse.speedX = input::MouseAxes().x / FrameTime();
    mouse.speedY = input::MouseAxes().y / FrameTime();
    mouse.speed = std::abs(mouse.speedX + mouse.speedY) / 2;
}

Vec3 IKRays2::PointerPoint(float offset) {
    ray = cam->ScreenPointToRay(input::Pointer());
    // The distance is counted along the ray, so the points lie on a curve round the camera and not
    // on a flat plane.
    return ray.PointAt(Distance(cam->Owner().Position(), player.playerObj->Position()) + offset);
}

}  // namespace game
