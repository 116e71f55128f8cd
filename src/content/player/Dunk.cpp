// What takes a falling athlete to the rim: the guide, the places for the hands, and the hands' colliders.
#include "content/athlete/SlamCue.h"
#include "content/player/Pieces.h"
#include "engine/ik/HandInteractions.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/impacts/Rim.h"
#include "game/player/BBall.h"
#include "game/player/HeadMark.h"
#include "game/player/IKRays.h"
#include "game/player/PlayerState.h"
#include "game/player/RimTriggers.h"

namespace content::player {
namespace {

using world::kRimCentre;

// The guide's volumes, from the rim: one before the hoop and a lower, wider one along the board. Spins stop
// counting inside them, so they are no taller than the fastest fall needs.
constexpr Vec3 kGuideCentre{0, 10, -12}, kGuideSize{30, 34, 34};
constexpr Vec3 kWideGuideCentre{0, 4, -4}, kWideGuideSize{50, 22, 30};
/// The count is over in one frame: a high jump leaves no more.
constexpr float kGuideTickSpeed = 60;
// The higher the head mark rides, the lower the ball comes before it is slammed. From the mark passing its
// height to the slam takes up to four frames.
constexpr float kMarkAboveBall = 8, kMarkAboveRoot = 10.5f, kMarkLeadFrames = 4;

// A wrist at the slam: to the side of the line to the athlete, outside the ring and above it.
constexpr float kGripAngle = 24;
constexpr float kGripRadius = 3.2f;
constexpr float kGripHeight = 0.9f;
constexpr float kGripLean = 20;  ///< Of the fingers, in over the ring.

// On a hand, in metres
constexpr Vec3 kPalm{0, -0.06f, 0};
constexpr float kDunkTestRadius = 0.14f;
constexpr float kRimTouchRadius = 0.09f;

/// `pivot` faces the athlete; `around` is -1 on its -x side and 1 on the other.
Transform* AddGrip(Object& pivot, float handSide, float around) {
    const Quat turn = AngleAxis(around * kGripAngle, kUp);
    const Quat lean = turn * AngleAxis(-kGripLean, kRight);
    return &pivot.AddChild("Rim grip", turn * Vec3{0, kGripHeight, kGripRadius},
                           HandRotation(handSide, lean * -kForward, lean * kUp));
}

InteractionTarget* AddRimTarget(Object& pivot, Transform* left, Transform* right) {
    auto& target = pivot.AddChild("Rim target").Add<InteractionTarget>();
    target.leftGrip = left;
    target.rightGrip = right;
    return &target;
}

void BuildRimTargets(Court& court) {
    IKRays& rays = *court.ikRays;
    Object& pivot = court.scene.Create("Rim point", kRimCentre);
    court.state->target = rays.rimTarget = rays.rimTargetPos[0] = &pivot;
    court.scene.SetLandmark("rim", pivot);

    auto& turner = pivot.Add<RotateRimObj>();
    turner.rim = &pivot;
    turner.player = court.athlete.root;

    IKRays::Player& player = rays.player;
    player.leftHandEndPos = AddGrip(pivot, -1, 1);
    player.rightHandEndPos = AddGrip(pivot, 1, -1);
    player.leftHandEndPosBackward = AddGrip(pivot, -1, -1);
    player.rightHandEndPosBackward = AddGrip(pivot, 1, 1);
    rays.scripts.facingRimTarget = AddRimTarget(pivot, player.leftHandEndPos, player.rightHandEndPos);
    rays.scripts.backwardRimTarget =
        AddRimTarget(pivot, player.leftHandEndPosBackward, player.rightHandEndPosBackward);
}

void BuildGuide(Court& court) {
    Object& object = court.scene.Create("Ball guide", kRimCentre);
    object.layer = layers::kZone;
    BallGuide& guide = *(court.player.guide = &object.Add<BallGuide>());
    guide.coll = &AsTrigger(object.Add<BoxCollider>(kGuideSize, kGuideCentre));
    guide.coll2 = &AsTrigger(object.Add<BoxCollider>(kWideGuideSize, kWideGuideCentre));
    guide.ball = &object.AddChild("Guide marker");
    guide.tickSpeed = kGuideTickSpeed;
    guide.ikRays = court.ikRays;
    guide.state = court.state;
    guide.anims = court.anims;
    guide.playerRb = court.state->rb;

    auto& mark = court.scene.Create("Head mark").Add<HeadMark>();
    mark.player = court.athlete.root;
    mark.ballVis = court.bBall->ballVis;
    mark.aboveBall = kMarkAboveBall;
    mark.abovePlayer = kMarkAboveRoot;
    mark.leadFrames = kMarkLeadFrames;
    court.ikRays->player.headMark = &mark.Owner();
}

Collider& AddHandTrigger(Transform& hand, const char* name, float radius) {
    return AsTrigger(
        AddTagged(hand, name, tags::kUntagged, layers::kAthlete, kPalm).Add<SphereCollider>(radius));
}

/// Returns the hand's collider for the dunk test.
template <class RimTouch>
Collider* BuildHandColliders(Court& court, Bone hand) {
    Collider& touch = AddHandTrigger(court.athlete[hand], "Rim touch", kRimTouchRadius);
    auto& report = touch.Owner().Add<RimTouch>();
    report.coll = &touch;
    report.bBall = court.bBall;
    report.state = court.state;

    Collider& test = AddHandTrigger(court.athlete[hand], "Dunk test", kDunkTestRadius);
    test.SetEnabled(false);
    return &test;
}

}  // namespace

void BuildDunk(Court& court) {
    BuildRimTargets(court);
    BuildGuide(court);
    auto& cue = court.athlete.root->Add<SlamCue>();
    cue.animator = court.motion.animator;
    cue.rim = court.ikRays->rimTarget;
    court.ikRays->leftHandColl = BuildHandColliders<LeftHandCollider>(court, Bone::leftHand);
    court.ikRays->rightHandColl = BuildHandColliders<RightHandCollider>(court, Bone::rightHand);
}

}  // namespace content::player
