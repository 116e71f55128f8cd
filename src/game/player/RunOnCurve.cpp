/*
 * Leads the running athlete by moving a marker along curves and turning the body towards it.
 * StartRun starts the animation, and a clip event then calls StartRunFromAnim, which sets the
 * marker going. OnFrame follows either a drawn line or the rim line: a finished drawn line hands
 * over to the rim line, and an athlete who reaches the end of that falls as a ragdoll.
 * SetUpNewLine moves the run between two line slots. Curve points lie on the floor, while marker
 * positions include playerOffset.
 */
#include "game/player/RunOnCurve.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/common/Bezier.h"
#include "game/impacts/RagdollScript.h"
#include "game/player/BBall.h"
#include "game/player/Helpers.h"
#include "game/player/IKRays.h"
#include "game/player/MovementLine.h"
#include "game/player/PlayerAnims.h"
#include "game/player/PlayerState.h"
#include "game/props/PropMove.h"

namespace game {
namespace {

// An athlete this near pushes the marker on by this share of the curve.
constexpr float kMarkerGap = 5;
constexpr float kMarkerPush = 0.05f;

// A curve is done within this share of its length from its end.
constexpr float kLineDoneShare = 0.03f;
constexpr float kRimLineDoneShare = 0.01f;
/// More than the athlete covers in a frame.
constexpr float kStride = 1;

/// How far the rim line carries on in a drawn line's direction, per unit of that line's length.
struct Lead {
    float afterShortLine, afterLongLine;
};
constexpr Lead kFirstLineLead{0.4f, 0.01f};
constexpr Lead kSecondLineLead{0.28f, 0.1f};
constexpr float kLongLine = 200;

constexpr float kBallDropForce = 0.01f;
constexpr float kFallPush = 3;
constexpr int kDunkPoses = 17;
constexpr int kTutorialDunk = 8;

// An upper bound that stands in for the curve's true length: legs of 30 and 40 give 70, and the
// curve between them is never longer.
float PolygonLength(Vec3 start, Vec3 control, Vec3 end) {
    return Distance(start, control) + Distance(control, end);
}

}  // namespace

void RunOnCurve::OnFrame() {
    // A frame of zero length is skipped whole, because the push in Advance does not scale with
    // time and would still move the marker.
    if (!startRun || FrameTime() == 0) return;
    if (firstLine || secondLine) {
        FollowDrawnLine(firstLine);
    } else if (rimLine) {
        FollowRimLine();
    }
}

void RunOnCurve::FollowDrawnLine(bool first) {
    const Vec3 start = first ? moveLine->startPlace : moveLine->startPlace2;
    const Vec3 middle = first ? moveLine->middle : moveLine->middle2;
    const Vec3 end = first ? moveLine->end : moveLine->end2;
    float& t = first ? trvlSpeed : trvlSpeed3;

    // A pushed marker can leap over the end, and would then be circled for ever.
    const bool pastEnd = t >= 1 || totalDist == 0;
    // The test for the end comes before this call, so a t that reaches 1 in this frame still gets
    // the marker placed, and the hand-over follows in the next one.
    Advance(t, first ? moveSpeed : moveSpeed3);
    const Vec3 toEnd = end - (lookObj->Position() - playerOffset);
    currentDist = Length(toEnd);
    Steer(first ? targetRot : targetRot3, first);

    if (currentDist > kLineDoneShare * totalDist && !pastEnd) {
        transition = Bezier(start, middle, end, t) + playerOffset;
        lookObj->SetPosition(transition);
        return;
    }

    const Lead lead = first ? kFirstLineLead : kSecondLineLead;
    const float factor = totalDist < kLongLine ? lead.afterShortLine : lead.afterLongLine;
    // With 2 units left on a first line of length 100, the control point lands 2 * 100 * 0.4 = 80
    // units past the end. After an overrun toEnd may point backwards, so the control point then
    // stays on the end itself.
    const Vec3 onward = pastEnd ? Vec3{} : toEnd * (totalDist * factor);
    BeginRimLine(end, end + WithY(onward, 0), first);
}

void RunOnCurve::FollowRimLine() {
    const bool pastEnd = trvlSpeed2 >= 1;
    Advance(trvlSpeed2, moveSpeed2);
    // Measured from the athlete, not from the marker as on a drawn line: the run is over when the
    // body arrives.
    currentDist = Distance(player->Position() - playerOffset, moveLineToRim->end);
    Steer(targetRot2, false);

    // On a short line a stride can carry the athlete over the end.
    const bool caughtMarker = pastEnd && markerDist < kStride;
    if (currentDist > kRimLineDoneShare * totalDist && !caughtMarker) {
        // The transition point is already a marker position, so it alone gets no offset here.
        lookObj->SetPosition(Bezier(transition, moveLineToRim->middle + playerOffset,
                                    moveLineToRim->end + playerOffset, trvlSpeed2));
    } else {
        EndWithoutJump();
    }
}

// Moves t at a rate that gives long and short curves the same pace: a controlTime of 50 on a
// length of 200 is 0.25 per second, or four seconds in all. The push can leave t above 1, as from
// 0.98 to 1.03, and the next call brings it back to 1 before it tests the gap again.
void RunOnCurve::Advance(float& t, float& rate) {
    if (t >= 1) {
        t = 1;
    } else if (totalDist > 0) {
        rate = controlTime / totalDist;
        t = MoveTowards(t, 1, FrameTime() * rate);
    }
    markerDist = Distance(player->Position(), lookObj->Position());
    if (markerDist < kMarkerGap) t += kMarkerPush;
}

// Runs before the marker is moved in this frame, so the displacement is the step made since the
// previous call.
void RunOnCurve::Steer(Vec3& displacement, bool markerLooksAhead) {
    current = lookObj->Position();
    displacement = current - previous;
    previous = current;
    // A marker under the athlete's feet points nowhere, and would tip the body over.
    if (markerDist > kStride) player->LookAt(WithY(current, player->Position().y));

    const float turn = FrameTime() * rotSpeed;
    // A marker that has not moved gives no direction to look along, so its rotation stays as it
    // is.
    if (displacement * turn == Vec3{}) return;
    const Quat goal = markerLooksAhead ? LookRotation(displacement * turn) : Euler(displacement);
    lookObj->SetRotation(Slerp(lookObj->Rotation(), goal, turn));
}

// Leaves trvlSpeed2 alone; Reset, the two switch methods and the start on a drawn line are what
// rewind it.
void RunOnCurve::BeginRimLine(Vec3 start, Vec3 control, bool afterFirstLine) {
    moveLineToRim->start = start;
    moveLineToRim->middle = control;
    moveLineToRim->end = WithY(underRim->Position(), 0);
    firstLine = secondLine = false;
    wasFirstLine = afterFirstLine;
    wasSecondLine = !afterFirstLine;
    totalDist = PolygonLength(transition, control, moveLineToRim->end);
    rimLine = true;
}

void RunOnCurve::EndWithoutJump() {
    startRun = firstLine = secondLine = rimLine = false;
    // Taken before the ball and the body are released, so both pushes follow the direction of the
    // run.
    const Vec3 forward = player->Forward();
    bBall->LetGo();
    bBall->rb->AddForce(forward * kBallDropForce);
    ragdoll->PlaceRagdoll(forward * kFallPush);
    state->SetCurrentState(GameState::grounded);
}

void RunOnCurve::StartRun() {
    if (propMove) propMove->SetEnabled(false);
    // A line whose control point lies at a smaller x than its start picks the left-hand start.
    anims->anim->SetBool(moveLine->startPlace.x > moveLine->middle.x ? "startLeft" : "startRight", true);
    anims->anim->SetBool("startRun", true);
}

// Acts as a toggle. The branch for a drawn line does not set totalDist, so SetUpNewLine must have
// measured slot 1 beforehand.
void RunOnCurve::StartRunFromAnim() {
    transition = lookObj->Position();
    startRun = !startRun;
    if (!startRun) {
        transition -= playerOffset;
    } else if (noLines) {
        // With the control point on the start, the curve is a straight line to the rim. Passing
        // true makes a line drawn later go to slot 2.
        BeginRimLine(transition - playerOffset, transition - playerOffset, true);
    } else {
        trvlSpeed = trvlSpeed2 = trvlSpeed3 = 0;
        moveLine->SetCurrentState(LineState::line2);
        firstLine = true;
    }
}

// Alternates between the slots: a run on slot 1, or on the rim line that followed it, goes to slot
// 2, and the reverse. Before the run each finished line is measured as slot 1, and firstLine stays
// false until the clip event.
void RunOnCurve::SetUpNewLine() {
    transition = lookObj->Position();
    if (firstLine) {
        SwitchToSecondLine();
    } else if (secondLine) {
        SwitchToFirstLine();
    } else if (rimLine && wasFirstLine) {
        SwitchToSecondLine();
        wasFirstLine = false;
    } else if (rimLine) {
        SwitchToFirstLine();
        wasSecondLine = false;
    } else {
        trvlSpeed = 0;
        SwitchToFirstLine();
        firstLine = startRun;
    }
}

void RunOnCurve::SwitchToFirstLine() {
    // Its own t is not touched, since it was rewound when slot 2 took over, or by SetUpNewLine
    // before the run.
    trvlSpeed2 = trvlSpeed3 = 0;
    secondLine = rimLine = false;
    totalDist = PolygonLength(moveLine->startPlace, moveLine->middle, moveLine->end);
    firstLine = true;
}

void RunOnCurve::SwitchToSecondLine() {
    trvlSpeed = trvlSpeed2 = 0;
    firstLine = rimLine = false;
    totalDist = PolygonLength(moveLine->startPlace2, moveLine->middle2, moveLine->end2);
    secondLine = true;
}

void RunOnCurve::Reset() {
    startRun = firstLine = secondLine = rimLine = wasFirstLine = wasSecondLine = false;
    trvlSpeed = trvlSpeed2 = trvlSpeed3 = 0;
    noLines = true;
}

void RunOnCurve::PauseRunForTutorial() {
    anims->anim->speed = 0;
}

void RunOnCurve::ResumeRunForTutorial() {
    anims->anim->speed = 1;
}

Vec3 RunOnCurve::Bezier(Vec3 start, Vec3 control, Vec3 end, float t) {
    // The qualifier is needed, because the bare name would find this member and recurse without
    // end.
    return game::Bezier(start, control, end, t);
}

void RunOnCurve::PickDunk() {
    // Later calls do nothing until pickOnce is set again. In the tutorial step the random pick is
    // overwritten by a fixed one.
    if (!std::exchange(pickOnce, false)) return;
    dunkNum = RandomInt(0, kDunkPoses);
    if (TutorialStep(tutorialScript)) dunkNum = kTutorialDunk;
    anims->anim->SetInt("dunkNumber", dunkNum);
}

void RunOnCurve::StartBallBoneAdjRight() {
    ikRays->StartBallBoneAdjRight();
}

void RunOnCurve::StartBallBoneAdjLeft() {
    ikRays->StartBallBoneAdjLeft();
}

void RunOnCurve::StopBallBoneAdj() {
    ikRays->StopBallBoneAdj();
}

}  // namespace game
