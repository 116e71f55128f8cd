// The one-finger controls of the body, and the take-off.
#include "engine/ik/LookAtIk.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/frontend/TutorialScript.h"
#include "game/player/Arm.h"
#include "game/player/Helpers.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/PlayerState.h"
#include "game/player/RunOnCurve.h"
#include "game/replay/SmoothLookAt.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {
namespace {

// Torque per unit of pointer speed
constexpr float kHandDragTorque = 0.05f;
constexpr float kLimbDragTorque = 0.15f;
constexpr float kGroundTorque = 0.5f;
constexpr float kAirTorque = 0.075f;
// Only the ground branch of TurnBody clamps, but it stores the result in mouse, where Antic later
// reads it. A take-off straight from the ground is therefore bounded by these speeds too.
constexpr Vec2 kMaxGroundSpeed{150, 500};

constexpr float kAnticFadeRate = 5;
constexpr float kNearestCamera = 22, kFarthestCamera = 30, kCameraSpeed = 12;
constexpr float kLookAtRate = 1.5f;
constexpr float kRelaxedWeight = 0.5f, kRelaxRate = 100;

}  // namespace

Routine IKRays::DragObject() {
    playerControl = true;
    // The take-off takes the handle away, also from under a finger.
    Transform* const dragged = handle;
    while (handleHit && handle == dragged && input::Held(0)) {
        const Vec3 point = PointerPoint(0);
        // While sLook is enabled the drag rests, but the routine stays alive and resumes if the
        // finger is still down.
        if (!scripts.sLook->IsEnabled()) DragLimbTo(point);
        co_await NextFrame();
    }
}

// Needs a handle, since it writes through it without a test. A hand turns the body about its own
// up axis, the left and right hands in opposite senses for the same pointer movement; any other
// handle tips it about its right axis. If both hand flags are set, the left one counts.
void IKRays::DragLimbTo(Vec3 point) {
    handle->SetPosition(point);
    MeasurePointerSpeeds();
    RigidBody& body = *player.playerRb;
    body.angularDrag = angDrag;
    if (lHandleHit || rHandleHit) {
        (lHandleHit ? player.lHandIK : player.rHandIK)->position = point;
        body.AddTorque(player.playerObj->Up() * mouse.speedX *
                       (lHandleHit ? kHandDragTorque : -kHandDragTorque));
    } else {
        body.AddTorque(player.playerObj->Right() * mouse.speedY * kLimbDragTorque);
    }
}

// Runs until the first finger lifts, a second one lands or stopSpin is raised. Reading stopSpin
// also clears it, so one request ends one gesture. The first pass turns nothing and only records
// where the handle is, which gives the next pass a current objPrevious for objVelocity.
Routine IKRays::SpinObject() {
    BeginBodyGesture();
    for (bool first = true; input::Held(0) && !input::Held(1) && !std::exchange(stopSpin, false);
         first = false) {
        ray = cam->ScreenPointToRay(input::Pointer());
        // A frame time of 0 would divide by zero below.
        if (!scripts.sLook->IsEnabled() && FrameTime() > 0) {
            if (handle) {
                objVelocity = (handle->Position() - objPrevious) / FrameTime();
                objPrevious = handle->Position();
            }
            if (!first) TurnBody();
        }
        co_await NextFrame();
    }
    runSpin = true;
}

void IKRays::BeginBodyGesture() {
    // Until spinOnce is cleared again, further gestures do not start another fade-out.
    if (std::exchange(spinOnce, true)) StartRoutine(FadeOutBodyBlend());
    playerControl = true;
    runSpin = false;
}

// When there is no speed to measure, the last one stays in mouse, and both the torques and the
// take-off go on using it.
void IKRays::MeasurePointerSpeeds() {
    if (const auto speed = PointerSpeed()) {
        mouse.speedX = speed->x;
        mouse.speedY = speed->y;
    }
}

// On the ground the body turns only about the world's up axis: a speedX of 400 is clamped to 150
// and gives a torque of -75. In the air it turns about its own axes, with no clamp, but drags at
// or below spinDamp do nothing.
void IKRays::TurnBody() {
    MeasurePointerSpeeds();
    RigidBody& body = *player.playerRb;
    body.angularDrag = playerSpinDrag;

    if (scripts.state->IsOnGround()) {
        mouse.speedX = Clamp(mouse.speedX, -kMaxGroundSpeed.x, kMaxGroundSpeed.x);
        mouse.speedY = Clamp(mouse.speedY, -kMaxGroundSpeed.y, kMaxGroundSpeed.y);
        body.AddTorque(kUp * mouse.speedX * -kGroundTorque);
        return;
    }

    // Without a tutorial step both moves are allowed; with one, each has to be reached first.
    const auto step = TutorialStep(scripts.tutorialScript);
    const bool maySpin = !step || *step >= TutorialScript::kSpin;
    const bool mayFlip = !step || *step >= TutorialScript::kDragBall;
    if (maySpin && std::abs(mouse.speedX) > mouse.spinDamp)
        body.AddTorque(player.playerObj->Up() * mouse.speedX * -kAirTorque);
    if (mayFlip && std::abs(mouse.speedY) > mouse.spinDamp)
        body.AddTorque(player.playerObj->Right() * mouse.speedY * kAirTorque);
}

void IKRays::Antic() {
    // Has to be cleared before AnticFlipTime starts, because that routine drops its flip when it
    // finds the flag set.
    playerControl = false;
    ShowAirButtons();
    // Only the direction of the drag is kept; the handle's body leaves at unit speed.
    if (RigidBody* body = HandleBody()) body->SetVelocity(Normalized(objVelocity));
    ClearPick();
    scripts.runOnCurve->Reset();
    scripts.state->SetCurrentState(GameState::jumpingUp);
    StartRoutine(CameraDown());

    if (!tutorial) {
        // A speedY of 200 gives 50, so a speedX of 40 makes a flip and one of 60 a spin. Just one
        // of the two times passed on is above zero.
        const bool flips = std::abs(mouse.speedY / 10 + 30) > std::abs(mouse.speedX);
        StartRoutine(flips ? AnticFlipTime(std::abs(mouse.speedY) / anticFlipScale, 0)
                           : AnticFlipTime(0, std::abs(mouse.speedX) / anticSpinScale));
    }
    StartRoutine(FadeInLookAt());
}

// The times drain at 5 per second, so a time of 2 pushes for 0.4 seconds. The torque follows the
// current mouse speeds, not those at take-off.
Routine IKRays::AnticFlipTime(float time, float time2) {
    while (time > 0 || time2 > 0) {
        time = MoveTowards(time, 0, kAnticFadeRate * FrameTime());
        time2 = MoveTowards(time2, 0, kAnticFadeRate * FrameTime());
        if (time > 0) {
            player.playerRb->AddRelativeTorque(kRight * mouse.speedY, ForceMode::impulse);
        } else if (time2 > 0) {
            player.playerRb->AddRelativeTorque(kUp * -mouse.speedX, ForceMode::impulse);
        }
        if (playerControl) time = 0;
        co_await NextFrame();
    }
}

Routine IKRays::CameraDown() {
    camDistance = Lerp(kNearestCamera, kFarthestCamera, scripts.moveOnCurve->power);
    float& distance = scripts.gameCam->distance;
    // The camera only ever moves in here: with a power of 0.5 the goal is 26, and a camera already
    // nearer than that stays where it is.
    while (distance > camDistance) {
        distance = MoveTowards(distance, camDistance, kCameraSpeed * FrameTime());
        co_await NextFrame();
    }
}

Routine IKRays::FadeInLookAt() {
    float& weight = scripts.lookAt->positionWeight;
    while (weight < 1) {
        weight = MoveTowards(weight, 1, kLookAtRate * FrameTime());
        co_await NextFrame();
    }
}

// Holds both hands at half weight while the arm's bounds overlap the head's. The rate is high
// enough to get there in a single frame at 60 frames per second. runningNow stays true for the
// whole run.
Routine IKRays::SpinObjectArmTouch(Collider* head, Collider* arm) {
    runningNow = true;
    BeginBodyGesture();
    player.playerRb->angularDrag = playerSpinDrag;

    while (head->WorldBounds().Intersects(arm->WorldBounds()) && !input::Held(1)) {
        for (Hands hand : {Hands::left, Hands::right})
            Arm(*scripts.ik, hand).MoveHandWeights(kRelaxedWeight, kRelaxRate * FrameTime());
        co_await NextFrame();
    }
    runSpin = true;
    runningNow = false;
}

}  // namespace game
