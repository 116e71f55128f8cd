#pragma once

#include <array>
#include <optional>

#include "engine/physics/Physics.h"
#include "game/common/Common.h"
#include "game/common/Layers.h"

namespace game {

class PlayerPrefScript;
class PlayerState;
class PropStacks;

/// The prop editor. Before a run one finger drags a prop or a stack, a second turns it and a third stands it
/// upright; dragged against another, it snaps onto that one's slots.
class PropMove : public Component {
public:
    static constexpr LayerMask kGroundMask = MaskOf(layers::kGroundCheck);
    static constexpr LayerMask kPickMask = MaskOf(layers::kDefault, layers::kGroundCheck, layers::kStack);

    PlayerPrefScript* pPrefs = nullptr;
    Camera* cam = nullptr;  ///< The camera switches keep this on the active play camera.
    Camera* sideCam = nullptr;
    PlayerState* state = nullptr;
    Object* moveLines = nullptr;  ///< The line drawing, hidden while an action runs.

    float doubleClickRange = 0.03f;  ///< Seconds of game time.
    float speed = 10;                ///< Degrees per second.
    LayerMask myMask = kPickMask;

    /// How far above a slot the origin of each kind is put.
    float chairOffset = 0, tableOffset = 0, rackOffset = 0, trashOffset = 0, recycleOffset = 0,
          bowlingPinOffset = 0, croquetBallOffset = 0, croquetHoopOffset = 0, croquetGoalOffset = 0,
          bellGameOffset = 0, parkLightOffset = 0, parkBenchOffset = 0, grillOffset = 0, parkSign1Offset = 0,
          parkSign2Offset = 0, picnicTableOffset = 0, shackOffset = 0, pineTreeOffset = 0,
          broadLeafTreeOffset = 0;

    // The action in progress
    std::optional<RayHit> hit, hit2;  ///< Of the pick ray and of the drag ray.
    Ref<Transform> prop;              ///< The prop or group being worked on.
    bool runOneTime = true;           ///< The editor is idle.
    bool canPropMove = false;
    bool startRunButton = false;
    bool propMoverRunning = false, parentPropMoverRunning = false;
    bool propRotRunning = false, parentPropRotRunning = false;
    float initialClickTime = -1;  ///< Of the last tap on a group that was not a double tap.
    bool checkOnce = true;        ///< The drag has yet to take `startPoint`.
    Vec3 startPoint, propStartPoint;
    float distToFloor = 0;  ///< A group's height when it was picked up.

    // The placement search
    bool runHitOnce = true;  ///< A search may start.
    bool hitObject = false;  ///< A search, not the drag, is moving the object.
    float distFromCam = 0;
    Vec3 currentMousePos, worldMousePos;
    Transform *stackBaseObj = nullptr, *bottomObj = nullptr, *topObj = nullptr;
    Vec3 placementOffset;  ///< From a dragged group's bottom prop to its origin.

    void RunStarted() { startRunButton = true; }
    void DoubleClicked(Transform& hitObj);
    void PropHit(Transform* prop1, Transform* hitObj, int propId);
    /// The offset of a group whose bottom prop is `base`.
    float Offseter(const Transform& base) const;
    static void ManualMove(Transform& target);
    static void SetUpParentOrChild(Transform& target);
    static void SetUpParent(Transform& target);

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    REQUIRED_REFERENCES(pPrefs, cam, sideCam, state, moveLines)

private:
    static constexpr int kDragButton = 0, kTurnButton = 1, kUprightButton = 2;
    static constexpr std::array kButtons{kDragButton, kTurnButton, kUprightButton};
    /// Gives an object that is let go its physics back.
    using SetDown = void (*)(Transform&);

    std::optional<RayHit> CastRay(Vec2 screenPoint) const;
    bool InDoubleClickRange() const { return GameTime() < initialClickTime + doubleClickRange; }
    void Press(int button, Transform& target);

    /// Starts that button's action on `prop`, unless it is running.
    void StartAction(int button);
    /// Lets a finger that has just landed add its action to the running one.
    void StartPressedActions();
    void TakeHold();
    Routine PropMover();
    Routine PropParentMover();
    Routine PropRotator();
    Routine PropParentRotator();
    Routine PropUpright();
    Routine PropParentUpright();
    Routine Drag(bool& running, float rideHeight, SetDown setDown);
    Routine Turn(bool& running, float rideHeight, SetDown setDown);
    Routine HoldUpright(float height, SetDown setDown);
    void FollowPointer(float rideHeight);
    /// Every action ends here, so that the editor is idle once all fingers are up, whatever their order.
    Routine FinishOnRelease(SetDown setDown);

    // The placement routines: a prop or a group, onto a prop or a group.
    Routine FindBestPlacement(Transform* dragged, Transform* hitObj, float propOffset);
    Routine FindBestPlacementPropParent(Transform* dragged, Transform* hitObj, float propOffset);
    Routine FindBestPlacementPropParentPropTouch(Transform* dragged, Transform* hitObj);
    Routine FindBestPlacementPropParentPropParentTouch(Transform* dragged, Transform* hitObj);
    struct Placement;
    Routine Place(Placement placement);
    Placement GroupPlacement(Transform& group, PropStacks* base);
    PropStacks* FindStackBase(Transform& group);
    void ProjectPointer(const Transform& dragged);

    bool uprightRunning_ = false;
    Vec2 gripShift_;  ///< Pixels from the pointer down to where the drag ray is cast.
};

}  // namespace game
