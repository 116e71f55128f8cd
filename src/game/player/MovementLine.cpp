/*
 * Collects ground points under a dragged finger and turns them into a three-point curve, or into a
 * straight line when the touch was a tap. Each frame takes the current slot, pins its first point
 * to the athlete's feet, samples the ground and, on release, hands the line to RunOnCurve. The
 * helpers work on a Slot of references, so the same code serves both lines. The point list is
 * emptied at the hand-over, while the slot's start, middle and end remain. A second, smaller
 * component draws the curve to the rim from three points set on it from outside.
 */
#include "game/player/MovementLine.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/common/Tags.h"
#include "game/player/Helpers.h"
#include "game/player/RunOnCurve.h"

namespace game {
namespace {

constexpr float kRayLength = 1000;
constexpr float kPointSpacing = 5;
constexpr std::size_t kCurvePoints = 3;  ///< With fewer, a touch is a tap.

// Gives each renderer a material of its own, so a change to one line's material does not show on
// the other. A null material leaves the renderer as it was.
void GiveCopyOf(const MaterialPtr& material, LineRenderer& line) {
    if (material) line.material = MakeMaterial(*material);
}

}  // namespace

void MovementLine::OnFirstFrame() {
    startPlace = player->Position();
    GiveCopyOf(lineMat, *lineRenderer);
    GiveCopyOf(lineMat, *lineRenderer2);
}

void MovementLine::OnFrame() {
    if (input::KeyPressed('i')) TutorialLine();

    const Slot slot = SlotOf(currentState);
    // Must come before sampling: AddRayPos reads the last point of the list, which may not be
    // empty.
    AnchorAtFeet(slot);
    if (input::Fire1Held()) SampleGround(slot);
    // A release counts only if the finger has touched the ground since the last finished line.
    if (input::Fire1Released() && hitGround) {
        hitGround = false;
        Finish(slot);
    }
    Draw(slot);
}

// On an empty list this leaves two points, the feet and the fixed point, which Finish treats as a
// tap.
void MovementLine::TutorialLine() {
    const Slot slot = SlotOf(LineState::line1);
    AnchorAtFeet(slot);
    rayPos = kTutorialPoint;
    AddRayPos(slot);
    Finish(slot);
    Draw(slot);
}

void MovementLine::Reset() {
    for (LineState id : {LineState::line1, LineState::line2}) {
        const Slot slot = SlotOf(id);
        slot.start = slot.middle = slot.end = {};
        slot.addStartPoint = true;
        slot.renderer.SetEnabled(false);
    }
    SetCurrentState(LineState::line1);
    hasLine = false;
}

// The returned struct holds references, so writing through it changes this component's fields,
// even where it is passed as const.
MovementLine::Slot MovementLine::SlotOf(LineState id) {
    if (id == LineState::line1)
        return {id, *lineRenderer, linePoints, start, middle, end, startPlace, addStartPoint};
    return {id, *lineRenderer2, linePoints2, start2, middle2, end2, startPlace2, addStartPoint2};
}

void MovementLine::AnchorAtFeet(const Slot& slot) {
    const Vec3 feet = WithY(player->Position(), 0);
    if (slot.points.empty()) {
        slot.points.push_back(feet);
    } else {
        // The first point follows the running athlete until the line is finished.
        slot.start = slot.points.front() = feet;
    }
}

void MovementLine::SampleGround(const Slot& slot) {
    const Ray ray = cam->ScreenPointToRay(input::Pointer());
    const auto hit = Raycast(ray, kRayLength, myLayers);
    if (!hit || !hit->object->HasTag(tags::kGroundCheck)) return;

    hitGround = true;
    // Slot 2 reports a line at the first ground touch, slot 1 only in Finish.
    if (slot.id == LineState::line2) hasLine = true;
    rayPos = ray.PointAt(hit->distance);
    AddRayPos(slot);
}

void MovementLine::AddRayPos(const Slot& slot) {
    // The exchange stands first so that the flag is cleared on every call. After the first ground
    // point, one 4 units from the last is skipped and one 6 units away is kept.
    if (std::exchange(slot.addStartPoint, false) || Distance(rayPos, slot.points.back()) > kPointSpacing)
        slot.points.push_back(rayPos);
}

void MovementLine::Finish(const Slot& slot) {
    if (slot.id == LineState::line1) {
        hasLine = true;
        runOnCurve->noLines = false;
    }
    slot.startPlace = slot.start;
    // The count includes the point at the feet, so a curve needs two ground points more than 5
    // units apart.
    if (slot.points.size() < kCurvePoints) {
        slot.id == LineState::line1 ? ClickPointMove() : ClickPointMove2();
    } else {
        // Slot 2 always gives way to slot 1. Slot 1 gives way only once the run has started, so a
        // line drawn again before that replaces the earlier one.
        HandToRun(slot, slot.id == LineState::line2 || runOnCurve->startRun);
    }
}

void MovementLine::TapLine(const Slot& slot) {
    slot.start = slot.points.front();
    slot.middle = slot.start + 2.0f * (rayPos - slot.start);
    slot.end = rayPos;

    slot.renderer.SetEnabled(true);
    slot.renderer.SetVertexCount(2);
    slot.renderer.SetPosition(0, slot.start);
    slot.renderer.SetPosition(1, slot.end);

    // The slot's three points must be set by now, because the hand-over clears the list and calls
    // SetUpNewLine.
    HandToRun(slot, runOnCurve->startRun);
    if (slot.id == LineState::line1) LineDraw.Raise();
}

void MovementLine::HandToRun(const Slot& slot, bool switchSlot) {
    slot.points.clear();
    slot.addStartPoint = true;
    if (switchSlot) SetCurrentState(slot.id == LineState::line1 ? LineState::line2 : LineState::line1);
    runOnCurve->SetUpNewLine();
}

void MovementLine::Draw(const Slot& slot) {
    if (slot.points.size() < kCurvePoints) return;
    slot.start = slot.points.front();
    // The middle sample becomes the control point: index 1 of 3 points, index 2 of 6. A finished
    // curve keeps the values from its last drawing, since the list is empty afterwards.
    slot.middle = slot.points[(slot.points.size() - 1) / 2];
    slot.end = slot.points.back();
    slot.renderer.SetEnabled(true);
    DrawBezier(slot.renderer, slot.start, slot.middle, slot.end, numberOfPoints);
}

void MovementLineToRim::OnFirstFrame() {
    LineRenderer* own = Owner().Get<LineRenderer>();
    GiveCopyOf(lineMat, own ? *own : Owner().Add<LineRenderer>());
}

void MovementLineToRim::OnFrame() {
    // Without a renderer nothing is drawn. Otherwise the curve is rebuilt each frame, so new
    // points show at once.
    if (!lineRenderer) return;
    lineRenderer->SetEnabled(true);
    DrawBezier(*lineRenderer, start, middle, end, numberOfPoints);
}

void MovementLineToRim::Reset() {
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

}  // namespace game
