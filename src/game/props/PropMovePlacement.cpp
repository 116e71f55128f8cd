/*
 * Snaps a held prop or group onto the slots of the object it touched. PropHit clears out old slot
 * entries and chooses one of four routines, which differ only in the Placement they build for
 * Place. While the drag button is held, Place projects the pointer into the world, asks the base
 * for its nearest slot and moves the object there; on release it enters the object in the base's
 * lists. The flag runHitOnce admits one search at a time, and hitObject stops FollowPointer from
 * moving the object meanwhile.
 */
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/props/FindCombinedSize.h"
#include "game/props/PropKinds.h"
#include "game/props/PropMove.h"
#include "game/props/PropStacks.h"
#include "game/props/StackBody.h"

namespace game {
namespace {

constexpr int kCroquetBallId = 7;

/// The slots of the last of `props` that is marked as a stack's base.
PropStacks* FindBottom(const std::vector<Transform*>& props) {
    PropStacks* bottom = nullptr;
    for (const Transform* prop : props) {
        if (auto* slots = prop->Get<PropStacks>(); slots && slots->bottom) bottom = slots;
    }
    return bottom;
}

}  // namespace

/// What differs between the four placement routines.
struct PropMove::Placement {
    Transform* dragged;
    PropStacks* base;     ///< Null ends the search at once.
    Transform* recorded;  ///< What the base's slot lists get; may be null.
    // From a slot to the dragged object's origin is the sum of these, each along its own axes.
    Vec3 baseLift, worldLift, ownLift;

    // With an unrotated, unscaled base at (10, 0, 0), slot (1, 2, 0) and a worldLift of 3 upward
    // give (11, 5, 0). The same 3 as baseLift would tilt and scale with the base, and as ownLift
    // it would turn with the dragged object.
    void MoveTo(Vec3 slot) const {
        dragged->SetPosition(base->Owner().TransformPoint(slot + baseLift) + worldLift +
                             dragged->TransformDirection(ownLift));
    }
};

void PropMove::PropHit(Transform* prop1, Transform* hitObj, int propId) {
    if (!runHitOnce || prop1 != prop) return;
    runHitOnce = false;

    const PropKind* kind = KindWithId(propId);
    // An unknown id gives an offset of 0. The value serves single props only; groups get theirs
    // from Offseter.
    const float offset = kind ? this->*kind->offset : 0;
    if (propId == kCroquetBallId) Log("We are receiving a propParent with CroquetBall ID");

    // A placement that ended in no stack leaves slot entries behind, which would lead this search astray.
    for (Transform* object : {prop1, hitObj}) {
        for (PropStacks* slots : object->GetAllInChildren<PropStacks>()) slots->RemoveStrays();
    }
    // If the mark stayed, FindBottom could take this prop for the base of the stack it is about to
    // join.
    if (auto* slots = prop1->Get<PropStacks>()) slots->bottom = false;

    if (IsStack(*prop1)) {
        StartRoutine(IsStack(*hitObj) ? FindBestPlacementPropParentPropParentTouch(prop1, hitObj)
                                      : FindBestPlacementPropParentPropTouch(prop1, hitObj));
    } else {
        StartRoutine(IsStack(*hitObj) ? FindBestPlacementPropParent(prop1, hitObj, offset)
                                      : FindBestPlacement(prop1, hitObj, offset));
    }
}

float PropMove::Offseter(const Transform& base) const {
    const PropKind* kind = KindWithId(KindIdOf(base));
    if (!kind) return 0;
    return kind->idName.starts_with("Croquet") ? bowlingPinOffset : this->*kind->offset;
}

Routine PropMove::FindBestPlacement(Transform* dragged, Transform* hitObj, float propOffset) {
    return Place({dragged, hitObj->Get<PropStacks>(), dragged, {}, kUp * propOffset});
}

Routine PropMove::FindBestPlacementPropParent(Transform* dragged, Transform* hitObj, float propOffset) {
    // The lift is a baseLift here and leans with the base, while FindBestPlacement keeps it along
    // the world's up.
    return Place({dragged, FindStackBase(*hitObj), dragged, kUp * propOffset});
}

Routine PropMove::FindBestPlacementPropParentPropTouch(Transform* dragged, Transform* hitObj) {
    return Place(GroupPlacement(*dragged, hitObj->Get<PropStacks>()));
}

Routine PropMove::FindBestPlacementPropParentPropParentTouch(Transform* dragged, Transform* hitObj) {
    return Place(GroupPlacement(*dragged, FindStackBase(*hitObj)));
}

PropStacks* PropMove::FindStackBase(Transform& group) {
    PropStacks* base = FindBottom(group.Subtree());
    stackBaseObj = base ? &base->Owner() : nullptr;
    return base;
}

PropMove::Placement PropMove::GroupPlacement(Transform& group, PropStacks* base) {
    const auto* body = group.Get<FindCombinedSize>();
    PropStacks* bottom = body ? FindBottom(body->childArray) : nullptr;
    // Leaving before the mark is cleared lets a group that cannot be placed keep its bottom prop.
    if (!bottom || !base) return {&group, nullptr};

    bottomObj = &bottom->Owner();
    // A group at (4, 6, 0) with its bottom prop at (4, 1, 0) gives (0, 5, 0). It is handed on in
    // the group's own axes, so it stays right when the group is turned during the search.
    placementOffset = group.Position() - bottomObj->Position();
    bottom->bottom = false;
    // The group's top is what the new base records, so that the next object lands above the whole
    // group. It is null if nothing is listed on the bottom prop, and Place then records nothing.
    topObj = bottom->GetTop();
    return {&group, base,
            topObj, kUp * Offseter(*bottomObj),
            {},     group.InverseTransformDirection(placementOffset)};
}

Routine PropMove::Place(Placement placement) {
    hitObject = true;
    if (PropStacks* base = placement.base) {
        const auto search = IsStacked(base->Owner()) ? &PropStacks::PropParentFindClosestStack
                                                     : &PropStacks::FindClosestStack;
        (base->*search)(placement.dragged->Position());
        // The first snap goes by the object's own position, and the later ones follow the pointer.
        // If the button is already up, this first slot is final.
        placement.MoveTo(base->placeLocation);
        while (input::Held(kDragButton)) {
            ProjectPointer(*placement.dragged);
            (base->*search)(worldMousePos);
            placement.MoveTo(base->placeLocation);
            co_await NextFrame();
        }
        // Marking and recording wait for the release, so slots passed over on the way get no
        // entry.
        base->bottom = true;
        if (placement.recorded) base->AddToStack(base->num, *placement.recorded);
    }
    // A null base gets here too. Without these resets FollowPointer would hold later drags still
    // and PropHit would turn down every new contact.
    hitObject = false;
    runHitOnce = true;
}

void PropMove::ProjectPointer(const Transform& dragged) {
    const bool useSideCam = !cam->IsEnabled();
    const Camera& camera = useSideCam ? *sideCam : *cam;
    // A screen point needs a depth, and the object's distance supplies it: a camera at (0, 3, 0)
    // and an object at (4, 0, 0) give 5.
    distFromCam = Distance(camera.Owner().Position(), dragged.Position());
    currentMousePos = {input::Pointer(), distFromCam};
    worldMousePos = camera.ScreenToWorldPoint(currentMousePos);
    if (useSideCam) Log("WorldMousePos is {}", ToString(worldMousePos));
}

}  // namespace game
