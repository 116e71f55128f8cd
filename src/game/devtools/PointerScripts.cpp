/*
 * Moves objects with the pointer in three ways, each starting from a ray through the pointer's
 * place on the screen. One drags an object on a leash round a parent and copies its moves to a
 * second, one drags a cube that glides on after release, and one slides a cube from the ball
 * towards a target. The first two go on in routines, while the third works in its frame hook and
 * needs `OnTouchEnded` to begin anew.
 */
#include "game/devtools/PointerScripts.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugRays.h"
#include "game/common/Tags.h"

namespace game {
namespace {

constexpr float kRayLength = 1000;
constexpr Color kRayColour{0, 1, 0};

constexpr float kShortestLeash = 15;
constexpr float kLongestLeash = 20;
constexpr float kLeashSpeed = 25;
constexpr float kLeashRayScale = 100;

constexpr float kCubeReach = 8;
constexpr float kDepthPush = 0.05f;
constexpr float kGlideScale = 0.01f;
constexpr float kGlideBraking = 100;

Ray PointerRay(const Camera& cam) {
    return cam.ScreenPointToRay(input::Pointer());
}

/// Pushes a value that lies between 0 and 1 either way out to 1.
float AwayFromZero(float value) {
    // 0.3 becomes 1 and -0.3 becomes -1; 0 has no side and stays.
    return value != 0 && MouseTest::Between(value, 1) ? std::copysign(1.0f, value) : value;
}

}  // namespace

void CopyMovement::OnFrame() {
    if (ballHit || !input::Held(0)) return;
    Log(" I am shooting the ray ");
    hit = Raycast(PointerRay(*cam), kRayLength, myMask);
    if (!hit) return;
    Log("Raycast Hit something ");
    if (!hit->object->HasTag("BoxTest")) return;
    distance = hit->distance;
    StartRoutine("BoxGrab", BoxGrab(distance));
}

Routine CopyMovement::BoxGrab(float dist) {
    ballHit = true;
    obj1->SetPosition(obj2->Position());
    co_await NextFrame();
    // Both starts are taken after `obj1` has been put on `obj2`, so that only later movement is
    // copied.
    start = obj1->Position();
    start2 = obj2->Position();

    while (input::Held(0)) {
        Log("Raycast Hit BoxTest and distance is now {}", distance);
        direction = PointerRay(*cam).PointAt(dist) - parentObj->Position();
        ray = {parentObj->Position(), direction};
        DrawDebugRay(ray.origin, direction * kLeashRayScale, kRayColour);
        distance2 = Length(direction);
        // The length is held between 15 and 20: 30 becomes 20, and 4 becomes 15.
        const Vec3 goal = ray.PointAt(Clamp(distance2, kShortestLeash, kLongestLeash));
        obj1->SetPosition(MoveTowards(obj1->Position(), goal, kLeashSpeed * FrameTime()));
        current = obj1->Position();
        difference = current - start;
        obj2->SetPosition(start2 + difference);
        co_await NextFrame();
    }
    ballHit = false;
}

void MouseTest::OnFrame() {
    if (!input::Fire1Pressed()) return;
    Log("I am shooting a ray");
    hit = Raycast(PointerRay(*cam), kRayLength, kAllLayers);
    if (!hit || !hit->object->HasTag(tags::kLHandHandle)) return;
    Log("I hit the test Cube");
    StartRoutine("DragObject", DragObject());
}

Routine MouseTest::DragObject() {
    while (input::Held(0)) {
        // Measured from the camera itself, not from its near plane, or the cube would creep away.
        const Vec3 eye = cam->Owner().Position();
        // The depth is measured afresh every frame, so what the second button pushes is kept by
        // the next pass.
        const float distance = Distance(eye, cube->Position());
        cube->SetPosition(eye + PointerRay(*cam).direction * distance);
        Log("distance is {}", distance);
        if (input::Held(1))
            cube->SetLocalPosition(cube->LocalPosition() + cube->Forward() * speedY * kDepthPush);
        co_await NextFrame();
    }
    StartRoutine("Release", Release());
}

Routine MouseTest::Release() {
    float x = speedX, y = speedY;
    while (x != 0 || y != 0) {
        // A speed of 50 dies out in half a second. The axes brake separately, so the path bends
        // when one stops first.
        x = MoveTowards(x, 0, kGlideBraking * FrameTime());
        y = MoveTowards(y, 0, kGlideBraking * FrameTime());
        cube->LookAt(rimTarget->Position());
        Log(" I am running release and x = {} and y = {}", x, y);
        cube->SetLocalPosition(cube->LocalPosition() + (cube->Right() * x + cube->Up() * y) * kGlideScale);
        co_await NextFrame();
    }
}

// Bounds the cube's local position to 8 either way on each axis. y and z are also kept out of the
// band next to 0, but x is not.
void MouseTest::OnAfterFrame() {
    cubeClamp = glm::clamp(cube->LocalPosition(), -kCubeReach, kCubeReach);
    cubeClamp.y = AwayFromZero(cubeClamp.y);
    cubeClamp.z = AwayFromZero(cubeClamp.z);
    cube->SetLocalPosition(cubeClamp);
}

void Rays::OnFrame() {
    if (!input::Fire1Held()) return;
    DrawDebugRay(Owner().Position(), target->Position() - Owner().Position(), kRayColour);
    const Ray ray = PointerRay(*cam);
    // Only the first held frame of a touch records the start; `OnTouchEnded` arms it again.
    if (std::exchange(getOnce, false)) {
        testCube->SetPosition(ball->Position());
        mouseStart = ray.origin;
        startPos = ball->Position();
    }

    const float wholeWay = Distance(mouseStart, target->Position());
    if (wholeWay == 0) return;
    // With 10 from the start to the target, a move of 0.05 gives 0.5, which `Lerp` takes as half
    // the way. The whole way needs only a hundredth of the distance.
    percent = 100 * Distance(mouseStart, ray.origin) / wholeWay;
    Log("dist is {}", percent);
    testCube->SetPosition(Lerp(startPos, target->Position(), percent));
}

void Rays::OnTouchEnded() {
    getOnce = true;
    percent = 0;
}

}  // namespace game
