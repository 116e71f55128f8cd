/*
 * Turns the physics contacts of a prop or stack group into hits and stacking. Trigger contacts go
 * to TakeHit for a ragdoll, ball or player and otherwise to Touch, which uses up `selected` and
 * may begin stacking. Solid contacts freeze a stack that has come down, or reset the props left in
 * `childObjs`. Both handlers do nothing while the recorder is watching. The events are static, so
 * one raise of OffProp reaches each attached instance, which then disables itself.
 */
#include "game/props/PropColl.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/common/Tags.h"
#include "game/props/FindCombinedSize.h"
#include "game/props/PropKinds.h"
#include "game/props/StackBody.h"
#include "game/props/StackReminder.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

// Compared with the lowest point of the other collider's world box. With this object unselected, a
// stack whose underside is at 0.6 is ignored, while one at exactly 0.5 is frozen.
constexpr float kAirborneHeight = 0.5f;

}  // namespace

void PropColl::OnEnable() {
    OffProp.Attach(this, &PropColl::ShutOff);
}

void PropColl::OnDisable() {
    OffProp.Detach(this, &PropColl::ShutOff);
}

void PropColl::OnFirstFrame() {
    sizeGroupId = KindIdOf(Owner());
}

void PropColl::ShutOff() {
    StartRoutine(RunShutOfff());
}

Routine PropColl::RunShutOfff() {
    // Waits so that the OffProp raise that led here has returned before the component is disabled.
    co_await EndOfFrame();
    SetEnabled(false);
}

void PropColl::OnTriggerEnter(Collider& other) {
    if (Recorder::Watching()) return;
    Object& object = other.Owner();
    if (object.HasTag(tags::kRagdoll)) {
        TakeHit(false);
    } else if (object.HasTag(tags::kBall) || object.HasTag(tags::kPlayer)) {
        TakeHit(true);
    } else {
        Touch(object);
    }
}

void PropColl::Touch(Object& object) {
    if (!selected || !(object.HasTag(tags::kProp) || IsStack(object))) return;
    // Cleared before stacking starts and even if it does not, so a drag counts one touch at most.
    selected = false;
    if (PropTouch.HasHandlers() && !object.Get<StackReminder>()) StartStacking(object);
}

void PropColl::TakeHit(bool crashesAthlete) {
    Object& me = Owner();
    for (const Object* child : me.Children()) FreeBodyOf(*child);
    if (crashesAthlete) StartRagdoll2.Raise();

    if (IsStack(me) || IsStacked(me)) {
        if (auto* group = me.GetInParent<FindCombinedSize>()) {
            group->ReleaseChildren();
        } else if (auto* preBuilt = me.GetInParent<StackReminder>(); preBuilt && !IsStack(me)) {
            preBuilt->ReleaseChildren();
        }
        // Raised even if neither a group nor a reminder was found. A prop outside any stack needs
        // both a parent and a crash.
        OffProp.Raise();
    } else if (me.Parent() && crashesAthlete) {
        OffProp.Raise();
    }
}

void PropColl::OnCollisionEnter(Collider& other) {
    if (Recorder::Watching()) return;
    Object& object = other.Body() ? other.Body()->Owner() : other.Owner();
    if (IsStack(object)) {
        // A stack that brushes a neighbour as it falls into place must not be left hanging there.
        if (!selected && other.WorldBounds().Min().y > kAirborneHeight) return;
        FreezeBodyOf(object);
        if (auto* box = object.Get<BoxCollider>()) box->SetTrigger(true);
        // The trigger would report this at the next step, by when a quick finger has let go.
        Touch(object);
    } else if (IsStack(Owner()) && object.HasTag(tags::kRagdoll)) {
        // A wide stack's solid box stops the ragdoll short of its props' triggers.
        TakeHit(false);
    } else if (object.HasTag(tags::kProp)) {
        // Some of these may have left their stack since the grouping, so each is tested again.
        for (Transform* prop : childObjs) {
            if (IsStacked(*prop)) SetUpAsChild(*prop);
        }
        childObjs.clear();
    } else if (object.HasTag(tags::kFloor) && !Owner().Parent()) {
        childObjs.clear();
    }
}

void PropColl::SetUpAsParent(Transform& prop) {
    Dispatch(prop, &PropConfig::SetUpAsParent);
}

void PropColl::SetUpAsChild(Transform& prop) {
    if (IsDispatchedAs(prop, "Chair")) Log(" I am running setup as child on the chair from PropColl");
    Dispatch(prop, &PropConfig::SetUpAsChild);
    if (IsDispatchedAs(prop, "PineTreeProp")) Log(" I am running set up as Child from the Prop Coll Script");
}

void PropColl::TurnOnPhys(Transform& prop) {
    Dispatch(prop, &PropConfig::TurnOnPhys);
}

}  // namespace game
