/*
 * Per-frame and contact helpers that copy or derive a transform from the athlete, the rim or a
 * target, draw the jump curve, or pass arm contacts on to IKRays. They work independently of one
 * another, except that LineOn writes the start point from which Beziers draws.
 */
#include "game/player/SceneHelpers.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/player/Helpers.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"

namespace game {

void LineOn::OnTouched() {
    moveOnCurve->startPos = moveOnCurve->me->Position();
    line->SetActive(!line->IsActiveSelf());
}

void Beziers::OnFirstFrame() {
    lineRenderer = Owner().Get<LineRenderer>();
    if (!lineRenderer) lineRenderer = &Owner().Add<LineRenderer>();
    lineRenderer->useWorldSpace = true;
    lineRenderer->material = MaterialOfShader("Particles/Additive");
}

void Beziers::OnFrame() {
    // The start object only has to exist; the curve itself begins at the stored startPos.
    if (lineRenderer && start && middle && end)
        DrawBezier(*lineRenderer, moveOnCurve->startPos, middle->Position(), end->Position(), numberOfPoints);
}

void LandingTargetRotation::OnFrame() {
    target = player->Position();
    const Quat look = LookRotation(rim->Position() - target, kRight);
    // Dropping x and z removes the tilt and leaves a turn about the vertical.
    rimRot = QuatXyzw(0, look.y, 0, look.w);
    rim->SetRotation(rimRot);
}

void RotationAim::OnFrame() {
    direction = target->Position() - hand->Position();
    lookQuat = LookRotation(direction, facing);
    hand->SetRotation(lookQuat);
    // Comes after the aim, which was therefore taken from the place before this frame's swing.
    hand->RotateAround(target->Position(), loopVector, lerpScale);
}

void HandsToRimTarget::OnFrame() {
    height = player->Position().y + offset;
    me->SetPosition(WithY(me->Position(), height));
}

void ArmHeadCollider::OnCollisionEnter(Collider& other) {
    Log(" I see a Collision Event");
    RelaxIfArm(other);
}

void ArmHeadCollider::OnTriggerEnter(Collider& other) {
    Log(" I see a trigger Event");
    RelaxIfArm(other);
}

void ArmHeadCollider::RelaxIfArm(Collider& other) {
    // Collision and trigger events both end here, so runningNow keeps a second contact from
    // starting another routine on top of a running one.
    if ((&other == lArm || &other == rArm) && !ikRays->runningNow)
        ikRays->StartRoutine(ikRays->SpinObjectArmTouch(head, &other));
}

}  // namespace game
