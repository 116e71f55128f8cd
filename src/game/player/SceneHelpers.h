#pragma once

#include "game/common/Common.h"

/// Small components that no code calls; a scene may use them to place markers and to preview the jump.
namespace game {

class IKRays;
class MoveOnCurve;

/// When touched, starts the jump curve where the athlete stands and toggles its preview.
class LineOn : public Component {
public:
    MoveOnCurve* moveOnCurve = nullptr;
    Object* line = nullptr;
    REQUIRED_REFERENCES(moveOnCurve, line)

    void OnTouched() override;
};

/// Previews the jump curve.
class Beziers : public Component {
public:
    MoveOnCurve* moveOnCurve = nullptr;
    Object* start = nullptr;
    Object* middle = nullptr;
    Object* end = nullptr;
    int numberOfPoints = 50;
    LineRenderer* lineRenderer = nullptr;
    REQUIRED_REFERENCES(moveOnCurve)

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Keeps `rim` turned away from the athlete, about the vertical only.
class LandingTargetRotation : public Component {
public:
    Transform* player = nullptr;
    Transform* rim = nullptr;
    Vec3 target;
    Quat rimRot, startRot;
    REQUIRED_REFERENCES(player, rim)

    void OnFrame() override;
};

/// Aims `hand` at `target` and swings it around that.
class RotationAim : public Component {
public:
    Transform* hand = nullptr;
    Transform* target = nullptr;
    Vec3 loopVector;
    float lerpScale = 0;  ///< Degrees per frame.
    Vec3 facing, direction;
    Quat lookQuat;
    REQUIRED_REFERENCES(hand, target)

    void OnFirstFrame() override { facing = kUp; }
    void OnFrame() override;
};

/// Keeps `me` at the athlete's height plus `offset`.
class HandsToRimTarget : public Component {
public:
    Transform* player = nullptr;
    Transform* me = nullptr;
    float offset = 0, height = 0;
    REQUIRED_REFERENCES(player, me)

    void OnFrame() override;
};

/// On the head: relaxes both hands' grip while an arm passes through it.
class ArmHeadCollider : public Component {
public:
    IKRays* ikRays = nullptr;
    Collider* head = nullptr;
    Collider* lArm = nullptr;
    Collider* rArm = nullptr;
    REQUIRED_REFERENCES(ikRays, head, lArm, rArm)

    void OnCollisionEnter(Collider& other) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void RelaxIfArm(Collider& other);
};

}  // namespace game
