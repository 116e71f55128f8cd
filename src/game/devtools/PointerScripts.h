#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "game/common/Common.h"

/// Development scripts that are worked with the pointer. No shipped scene carries them.
namespace game {

/// Grabbing a box tagged "BoxTest" leads `obj1` around `parentObj` on a leash; `obj2` copies its movement.
class CopyMovement : public Component {
public:
    Transform *obj1 = nullptr, *obj2 = nullptr, *parentObj = nullptr;
    Camera* cam = nullptr;
    LayerMask myMask = kDefaultRaycastLayers;
    REQUIRED_REFERENCES(obj1, obj2, parentObj, cam)

    Vec3 start, start2, current, difference, direction;
    std::optional<RayHit> hit;
    Ray ray;
    float distance = 50;  ///< From the camera to the grabbed point.
    float distance2 = 0;  ///< From `parentObj` to the pointer's point.
    bool ballHit = false;

    void OnFrame() override;

private:
    Routine BoxGrab(float dist);
};

/// Drags a cube tagged "LHandHandle" inside a small box; let go, it glides on.
class MouseTest : public Component {
public:
    Transform *me = nullptr, *cube = nullptr, *rimTarget = nullptr;
    Camera* cam = nullptr;
    float speedX = 0, speedY = 0;  ///< Of the glide.
    REQUIRED_REFERENCES(cube, rimTarget, cam)

    std::optional<RayHit> hit;
    Vec3 cubeClamp;

    static bool Between(float check, float between) { return check > -between && check < between; }

    void OnFrame() override;
    void OnAfterFrame() override;

private:
    Routine DragObject();
    Routine Release();
};

/// A drag carries `testCube` from `ball` toward `target`.
class Rays : public Component {
public:
    Transform *testCube = nullptr, *target = nullptr, *ball = nullptr;
    Camera* cam = nullptr;
    REQUIRED_REFERENCES(testCube, target, ball, cam)

    Vec3 startPos, mouseStart;
    float percent = 0;
    bool getOnce = true;

    void OnFrame() override;
    void OnTouchEnded() override;
};

}  // namespace game
