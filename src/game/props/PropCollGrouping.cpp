/*
 * Builds, extends and merges stack groups when a dragged object touches another. StartStacking
 * puts both objects in their touched state, records them in `objs` and picks one of four routines
 * by which side is already a group. Each routine hands its own join step to JoinOnRelease, which
 * waits for the fingers to lift and joins only if the two still overlap. `objs`, `childObjs` and
 * `runOnce` carry the state between these steps, so a routine must finish before `runOnce` lets
 * the next gated one begin.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/props/FindCombinedSize.h"
#include "game/props/PropColl.h"
#include "game/props/PropStacks.h"
#include "game/props/StackBody.h"

namespace game {
namespace {

/// A group's box, or a prop's first renderer.
Bounds TouchBounds(Object& object) {
    if (const auto* box = object.Get<BoxCollider>(); box && IsStack(object)) return box->WorldBounds();
    const auto* renderer = object.GetInChildren<Renderer>();
    return renderer ? renderer->WorldBounds() : Bounds{object.Position()};
}

// The list must not be empty, as the sum is divided by its size.
Vec3 MeanPosition(const std::vector<Transform*>& objects) {
    Vec3 sum;
    for (const Transform* object : objects) sum += object->Position();
    return sum / static_cast<float>(objects.size());
}

void Append(std::vector<Transform*>& list, const std::vector<Transform*>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// The placement search unmarks a dragged group's base. Without one the group could never be stacked again.
void RestoreBottom(const Object& group) {
    const std::vector<Object*>& props = group.Children();
    const auto lowest = std::min_element(props.begin(), props.end(), [](Object* a, Object* b) {
        return a->LocalPosition().y < b->LocalPosition().y;
    });
    // A group without children has no base to mark.
    if (lowest == props.end()) return;
    if (auto* slots = (*lowest)->Get<PropStacks>()) slots->bottom = true;
}

void RecalcBounds(const Object& group) {
    if (auto* body = group.Get<FindCombinedSize>()) body->CalcBounds();
}

}  // namespace

void PropColl::StartStacking(Transform& touched) {
    Object& me = Owner();
    const bool groupDragged = IsStack(me);
    const bool groupTouched = IsStack(touched);
    groupDragged ? FreezeBodyOf(me) : SetUpAsChild(me);
    groupTouched ? FreezeBodyOf(touched) : SetUpAsParent(touched);

    // A group dragged onto a single prop passes without this gate. The other three pairings start
    // only when no routine is pending, though the objects have been frozen or set up by then.
    if (!groupDragged || groupTouched) {
        if (!runOnce) return;
        runOnce = false;
    }
    Append(objs, {&me, &touched});
    if (groupDragged) {
        StartRoutine(groupTouched ? TurnOnParentPhysParentParent(&touched, &me)
                                  : TurnOnParentPhysParentPropSelected(&touched, &me));
    } else {
        StartRoutine(groupTouched ? TurnOnParentPhys(&touched, &me) : TurnOnPhys(&touched, &me));
    }
    PropTouch.Raise(&me, &touched, sizeGroupId);
}

Routine PropColl::TurnOnPhys(Transform* parentObj, Transform* selectedObj) {
    return JoinOnRelease(parentObj, selectedObj, [this] { BuildGroup(); });
}

Routine PropColl::TurnOnParentPhys(Transform* parentObj, Transform* selectedObj) {
    // This function is no coroutine itself, so the list is filled at the call, before
    // JoinOnRelease first waits.
    childObjs = parentObj->Children();
    return JoinOnRelease(parentObj, selectedObj, [=, this] { AddToGroup(*selectedObj, *parentObj); });
}

Routine PropColl::TurnOnParentPhysParentPropSelected(Transform* parentObj, Transform* selectedObj) {
    childObjs = selectedObj->Children();
    return JoinOnRelease(parentObj, selectedObj, [=, this] { AddToGroup(*parentObj, *selectedObj); });
}

Routine PropColl::TurnOnParentPhysParentParent(Transform* parentObj, Transform* selectedObj) {
    childObjs = selectedObj->Children();
    Append(childObjs, parentObj->Children());
    return JoinOnRelease(parentObj, selectedObj, [=, this] { MergeGroups(*parentObj, *selectedObj); });
}

Routine PropColl::JoinOnRelease(Ref<Transform> touched, Ref<Transform> dragged, std::function<void()> join) {
    // The placement search must have its turn first, even when the touch came as the finger lifted.
    co_await NextFrame();
    while (input::Held(0)) co_await NextFrame();
    while (input::Held(1)) co_await NextFrame();
    // Either object may be gone after the wait, so both references are tested before the boxes,
    // and `join` can use its raw pointers.
    if (touched && dragged && TouchBounds(*touched).Intersects(TouchBounds(*dragged))) {
        join();
    } else if (dragged && IsStack(*dragged)) {
        RestoreBottom(*dragged);
    }
    // Reached whether or not the objects were joined, also when BuildGroup gives up for want of a
    // template. Otherwise `runOnce` would stay false and block later groupings.
    objs.clear();
    runOnce = true;
}

void PropColl::BuildGroup() {
    std::vector<Transform*> parts;
    for (Transform* prop : objs) {
        TurnOnPhys(*prop);
        Append(parts, prop->Children());
    }
    if (!parent) {
        LogError("You need to assign the parent prop to the prop col script on this object");
        return;
    }
    // The centre is the mean of the props' children, or of the props themselves if they have none.
    // Two childless props at x = 0 and x = 2 put the group at x = 1.
    Object& group = Owner().GetScene().Copy(parent, MeanPosition(parts.empty() ? objs : parts));
    for (Transform* prop : objs) {
        prop->SetParent(&group);
        childObjs.push_back(prop);
        FreezeBodyOf(*prop);
    }
    // Enabled last, when the props are already its children.
    group.Get<FindCombinedSize>()->SetEnabled(true);
}

void PropColl::AddToGroup(Transform& prop, Transform& group) {
    prop.SetParent(&group);
    // Read after the new prop has joined, so that it counts in the centre and is carried over by
    // Recentre. Props at x = 0 and 1 joined by one at 5 give a centre of 2.
    childObjs = group.Children();
    for (Transform* child : childObjs) TurnOnPhys(*child);
    Recentre(group, MeanPosition(childObjs));
    RecalcBounds(group);
}

void PropColl::MergeGroups(Transform& absorbed, Transform& group) {
    std::vector<Transform*> members = group.Children();
    // The absorbed group counts as one point, however many props it holds. Props at x = 0 and 2
    // with an absorbed group at 7 give 3.
    members.push_back(&absorbed);
    childObjs = group.Children();
    Append(childObjs, absorbed.Children());
    Recentre(group, MeanPosition(members));
    childObjs.clear();

    // The emptied group stays behind, inert. It is no child of the other, so it adds no mass and is no top.
    FreezeBodyOf(absorbed);
    absorbed.Get<BoxCollider>()->SetEnabled(false);
    if (auto* emptied = absorbed.Get<FindCombinedSize>()) emptied->childArray.clear();
    RecalcBounds(group);
}

void PropColl::Recentre(Transform& group, Vec3 centre) const {
    // Detaching comes first because moving the group would carry its children along. `childObjs`
    // must therefore list each prop that is to stay in place, including those already in the
    // group.
    for (Transform* child : childObjs) child->SetParent(nullptr);
    group.SetPosition(centre);
    for (Transform* child : childObjs) child->SetParent(&group);
}

}  // namespace game
