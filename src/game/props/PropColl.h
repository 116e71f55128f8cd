#pragma once

#include "engine/scene/Scene.h"
#include "game/common/Common.h"

namespace game {

/// On every prop and stack group: crashes the athlete, breaks stacks up when they are hit, and builds them
/// when the editor drags one object against another.
class PropColl : public Component {
public:
    using PlayerHit = Event<>;
    /// The dragged object, the touched one, and the dragged object's kind id.
    using PropHit = Event<Transform*, Transform*, int>;
    using PropOff = Event<>;

    static inline PlayerHit StartRagdoll2;
    static inline PropHit PropTouch;
    static inline PropOff OffProp;

    std::vector<Transform*> objs;       ///< The touch being grouped: the dragged object, then the touched.
    std::vector<Transform*> childObjs;  ///< The props that the last grouping routine handled.
    int sizeGroupId = 0;                ///< The kind id, or -1 when the name tells none.
    bool selected = false;              ///< Held by the editor, and it has touched nothing yet.
    bool runOnce = true;                ///< No grouping routine is pending.
    Template parent;                    ///< Makes an empty stack group.

    void ShutOff();
    static void SetUpAsParent(Transform& prop);
    static void SetUpAsChild(Transform& prop);
    static void TurnOnPhys(Transform& prop);

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(Collider& other) override;

private:
    Routine RunShutOfff();
    void TakeHit(bool crashesAthlete);
    /// Ends the selection, and starts stacking, if this is the first prop or group touched in a drag.
    void Touch(Object& object);
    void StartStacking(Transform& touched);

    // The grouping routines. `parentObj` is the touched object and `selectedObj` the dragged one.
    Routine TurnOnPhys(Transform* parentObj, Transform* selectedObj);
    Routine TurnOnParentPhys(Transform* parentObj, Transform* selectedObj);
    Routine TurnOnParentPhysParentPropSelected(Transform* parentObj, Transform* selectedObj);
    Routine TurnOnParentPhysParentParent(Transform* parentObj, Transform* selectedObj);
    /// Calls `join` once the fingers are up, if the two objects still touch.
    Routine JoinOnRelease(Ref<Transform> touched, Ref<Transform> dragged, std::function<void()> join);

    void BuildGroup();
    void AddToGroup(Transform& prop, Transform& group);
    void MergeGroups(Transform& absorbed, Transform& group);
    /// Moves `group` to `centre` and makes `childObjs` its children, none of which moves.
    void Recentre(Transform& group, Vec3 centre) const;
};

}  // namespace game
