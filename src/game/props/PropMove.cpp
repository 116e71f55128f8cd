/*
 * Turns a finger landing on the screen into a held prop or stack. OnFrame picks an object with a
 * ray, and Press claims it through runOneTime and prop before StartAction starts a routine for it.
 * Until FinishOnRelease clears that claim, Press turns further fingers away, and the running
 * action looks for them itself. The handlers attached in OnEnable bring in prop contacts and the
 * start of a run.
 */
#include "game/props/PropMove.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/common/Slots.h"
#include "game/common/Tags.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/player/PlayerState.h"
#include "game/player/StartRunButton.h"
#include "game/props/FindCombinedSize.h"
#include "game/props/PropColl.h"
#include "game/props/PropKinds.h"
#include "game/props/StackBody.h"

namespace game {
namespace {

constexpr float kRayLength = 3000;
/// A ray through a higher grip grazes the ground or misses it, and the least movement would fling the prop.
constexpr float kHighestGrip = 5;

}  // namespace

void PropMove::OnEnable() {
    PropColl::PropTouch.Attach(this, &PropMove::PropHit);
    StartRunButton::StartedRunDown.Attach(this, &PropMove::RunStarted);
}

void PropMove::OnDisable() {
    PropColl::PropTouch.Detach(this, &PropMove::PropHit);
    StartRunButton::StartedRunDown.Detach(this, &PropMove::RunStarted);
}

void PropMove::OnFirstFrame() {
    // Read once, so a later change of the preference is not picked up here.
    canPropMove = pPrefs->GetPref(slots::kPropEditor) != 0;
}

void PropMove::OnFrame() {
    if (!canPropMove || !state->StateIs(PlayerState::GameState::grounded)) return;
    const auto* button = std::find_if(kButtons.begin(), kButtons.end(), input::Pressed);
    if (button == kButtons.end()) return;

    hit = CastRay(input::Pointer());
    if (!hit) return;
    // A part that sticks out of its stack's box still picks the whole stack.
    Transform& target = IsStacked(*hit->object) ? *hit->object->Parent() : *hit->object;
    if (target.HasTag(tags::kProp) || IsStack(target)) Press(*button, target);
}

std::optional<RayHit> PropMove::CastRay(Vec2 screenPoint) const {
    return Raycast(cam->ScreenPointToRay(screenPoint), kRayLength, myMask);
}

void PropMove::Press(int button, Transform& target) {
    // With the default range of 0.03, a tap at 10.00 stores its time and a second at 10.02
    // releases the top child. A second at 10.05 counts as a new first tap.
    if (button == kDragButton && IsStack(target)) {
        if (InDoubleClickRange()) return DoubleClicked(target);
        initialClickTime = GameTime();
    }
    if (!runOneTime) return;
    runOneTime = false;
    prop = &target;
    // A hit at height 3 stays as it is, and the shift comes out at about zero. A hit at 12 is
    // lowered to 5, and the shift then leads from the pointer to that lower point on the screen.
    const Vec3 grip = WithY(hit->point, std::min(hit->point.y, kHighestGrip));
    gripShift_ = Vec2{cam->WorldToScreenPoint(grip)} - input::Pointer();
    if (auto* coll = target.Get<PropColl>(); coll && button == kDragButton) coll->selected = true;
    StartAction(button);
}

void PropMove::DoubleClicked(Transform& hitObj) {
    if (auto* group = hitObj.Get<FindCombinedSize>()) group->ReleaseTopChild();
    // The stack jumps out from under the finger, which must not go on to draw on the floor behind it.
    moveLines->SetActive(false);
    // Without a set-down function the routine leaves the prop alone and just resets the editor
    // once all fingers are up.
    StartRoutine(FinishOnRelease(nullptr));
}

void PropMove::ManualMove(Transform& target) {
    Dispatch(target, &PropConfig::ManualMove);
}

void PropMove::SetUpParentOrChild(Transform& target) {
    const bool chair = IsDispatchedAs(target, "Chair");
    const bool pine = IsDispatchedAs(target, "PineTreeProp");
    // TakeHold detaches a single prop, so a parent found on release normally comes from stacking
    // during the hold.
    if (!target.Parent()) {
        if (chair) Log(" I ran chair set up from PropMove");
        if (pine) Log(" I am running pine tree Set up from the PropMove Script");
        Dispatch(target, &PropConfig::SetUp);
    } else {
        if (chair) Log(" I ran Set up as Child on the chair from propMove Script");
        Dispatch(target, &PropConfig::SetUpAsChild);
        if (pine) Log(" I am running pine tree Set up as child from the PropMove Script");
    }
}

void PropMove::SetUpParent(Transform& target) {
    Dispatch(target, &PropConfig::SetUp);
}

}  // namespace game
