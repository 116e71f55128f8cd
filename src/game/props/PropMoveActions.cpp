#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/common/Tags.h"
#include "game/props/PropColl.h"
#include "game/props/PropMove.h"
#include "game/props/StackBody.h"

namespace game {
namespace {

/// The least height of a held prop, and how far above its place a held group rides.
constexpr float kLift = 7;
/// A finger that has moved less than this over the ground may still be tapping.
constexpr float kTapSlack = 1.5f;

void KeepAbove(Transform& object, float height) {
    if (object.Position().y < height) object.SetPosition(WithY(object.Position(), height));
}

void SetDownGroup(Transform& group) {
    // A group that was scattered while it was held has nothing left to be solid for.
    if (group.Parent() || group.Children().empty()) return;
    if (auto* box = group.Get<BoxCollider>()) {
        box->SetEnabled(true);
        box->SetTrigger(false);
    }
    FreeBodyOf(group);
}

}  // namespace

void PropMove::StartAction(int button) {
    if (!prop) return;
    const bool group = IsStack(*prop);
    if (button == kDragButton && !propMoverRunning && !parentPropMoverRunning) {
        StartRoutine(group ? PropParentMover() : PropMover());
    } else if (button == kTurnButton && !propRotRunning && !parentPropRotRunning) {
        StartRoutine(group ? PropParentRotator() : PropRotator());
    } else if (button == kUprightButton && !uprightRunning_) {
        StartRoutine(group ? PropParentUpright() : PropUpright());
    }
}

void PropMove::StartPressedActions() {
    for (const int button : kButtons) {
        if (input::Pressed(button)) StartAction(button);
    }
}

void PropMove::TakeHold() {
    if (IsStack(*prop)) {
        FreezeBodyOf(*prop);
    } else if (!hitObject) {
        ManualMove(*prop);
        prop->SetParent(nullptr);
    }
    moveLines->SetActive(false);
    myMask = kGroundMask;
}

Routine PropMove::PropMover() {
    return Drag(propMoverRunning, kLift, SetUpParentOrChild);
}

Routine PropMove::PropParentMover() {
    if (!input::Held(kTurnButton)) distToFloor = prop->Position().y;
    return Drag(parentPropMoverRunning, distToFloor + kLift, SetDownGroup);
}

Routine PropMove::PropRotator() {
    return Turn(propRotRunning, kLift, SetUpParentOrChild);
}

Routine PropMove::PropParentRotator() {
    if (!input::Held(kDragButton)) distToFloor = prop->Position().y;
    return Turn(parentPropRotRunning, distToFloor + kLift, SetDownGroup);
}

Routine PropMove::PropUpright() {
    return HoldUpright(prop->Position().y + kLift, SetUpParent);
}

Routine PropMove::PropParentUpright() {
    distToFloor = prop->Position().y + kLift;
    return HoldUpright(distToFloor, SetDownGroup);
}

Routine PropMove::Drag(bool& running, float rideHeight, SetDown setDown) {
    running = true;
    TakeHold();
    checkOnce = true;
    while (input::Held(kDragButton) && prop) {
        FollowPointer(rideHeight);
        StartPressedActions();
        co_await NextFrame();
    }
    running = false;
    StartRoutine(FinishOnRelease(setDown));
}

void PropMove::FollowPointer(float rideHeight) {
    // The pointer is the mean of the fingers. It jumps when one comes or goes, and the prop must not.
    for (const int button : {kTurnButton, kUprightButton}) {
        const bool gone = input::Released(button) || input::Cancelled(button);
        if (input::Pressed(button) || gone) checkOnce = true;
        if (gone) return;
    }
    hit2 = CastRay(input::Pointer() + gripShift_);
    if (!hit2 || !hit2->object->HasTag(tags::kGroundCheck)) return;
    if (checkOnce) {
        checkOnce = false;
        startPoint = hit2->point;
        propStartPoint = prop->Position();
        return;
    }
    if (hitObject) return;

    const Vec3 travel = WithY(hit2->point - startPoint, 0);
    // A group stays put under a first tap, so that the second one finds it.
    if (IsStack(*prop) && InDoubleClickRange() && Length(travel) < kTapSlack) return;
    prop->SetPosition(propStartPoint + travel);
    KeepAbove(*prop, rideHeight);
}

Routine PropMove::Turn(bool& running, float rideHeight, SetDown setDown) {
    running = true;
    TakeHold();
    while (input::Held(kTurnButton) && prop) {
        prop->Rotate(kUp, speed * FrameTime());
        if (!hitObject) KeepAbove(*prop, rideHeight);
        StartPressedActions();
        co_await NextFrame();
    }
    running = false;
    StartRoutine(FinishOnRelease(setDown));
}

Routine PropMove::HoldUpright(float height, SetDown setDown) {
    uprightRunning_ = true;
    TakeHold();
    const Quat upright = Euler(0, EulerAngles(prop->Rotation()).y, 0);
    while (input::Held(kUprightButton) && prop) {
        prop->SetRotation(upright);
        if (!hitObject) prop->SetPosition(WithY(prop->Position(), height));
        co_await NextFrame();
    }
    uprightRunning_ = false;
    StartRoutine(FinishOnRelease(setDown));
}

Routine PropMove::FinishOnRelease(SetDown setDown) {
    while (std::any_of(kButtons.begin(), kButtons.end(), input::Held)) co_await NextFrame();
    if (prop && setDown) {
        if (auto* coll = prop->Get<PropColl>()) coll->selected = false;
        // Stacking may have taken the prop into a group meanwhile.
        (IsStacked(*prop) ? SetUpParentOrChild : setDown)(*prop);
    }
    prop = nullptr;
    runOneTime = true;
    checkOnce = true;
    myMask = kPickMask;
    if (!startRunButton) moveLines->SetActive(true);
}

}  // namespace game
