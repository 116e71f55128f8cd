// The athlete as the rules see it: a spinning body, its triggers, and the handles on its limbs.
#include "content/player/Pieces.h"
#include "engine/ik/FullBodyIk.h"
#include "engine/physics/Physics.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/player/HandZones.h"
#include "game/player/IKControl.h"
#include "game/player/IKRays.h"
#include "game/player/LimbHandle.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/PlayerAnims.h"
#include "game/player/PlayerState.h"
#include "game/player/SceneHelpers.h"

namespace content::player {
namespace {

// Everything here is in metres.
/// A brisk swipe over a third of the screen brings the body to its top turning speed.
constexpr float kInertia = 0.75f;

// Lengths here are in metres.

/// The parts of the athlete that can be touched and that crash. They stop short of the feet, so that a tap
/// on the floor beside them draws a line and is no jump.
struct BodyPart {
    Bone bone;
    float radius, height, centre;
};
constexpr BodyPart kBodyParts[]{
    {Bone::spine, 0.19f, 0.78f, 0.08f},
    {Bone::head, 0.13f, 0.3f, 0.1f},
    {Bone::leftUpLeg, 0.1f, 0.42f, -0.18f},
    {Bone::rightUpLeg, 0.1f, 0.42f, -0.18f},
};

constexpr float kHandleRadius = 0.11f;
/// A shoulder that has no ball to follow stays where it rests.
constexpr Vec3 kRightShoulderRest{0.22f, 0.16f, 0};

/// The space around the root, divided up for the hands.
struct HandZoneBox {
    ColliderStateChange::Position pos;
    Vec3 min, max;
};
constexpr HandZoneBox kHandZones[]{
    {ColliderStateChange::kFront, {-0.2f, -0.6f, 0.15f}, {0.2f, 0.7f, 1.2f}},
    {ColliderStateChange::kBack, {-0.2f, -0.6f, -1.2f}, {0.2f, 0.35f, -0.15f}},
    {ColliderStateChange::kBackTop, {-0.2f, 0.6f, -1.2f}, {0.2f, 1.6f, -0.25f}},
    {ColliderStateChange::kTop, {-0.2f, 0.95f, 0}, {0.2f, 1.6f, 1.2f}},
    {ColliderStateChange::kLeftSide, {-1.4f, -0.6f, -1.2f}, {-0.45f, 1.6f, 1.2f}},
    {ColliderStateChange::kRightSide, {0.45f, -0.6f, -1.2f}, {1.4f, 1.6f, 1.2f}},
};

/// Only the cores of the head and the forearms, so that a hand held overhead keeps its grip.
constexpr Vec3 kHeadCore{0.08f, 0.08f, 0.08f}, kHeadCentre{0, 0.1f, 0};
constexpr Vec3 kForearmCore{0.03f, 0.2f, 0.03f}, kForearmCentre{0, -0.14f, 0};

void BuildHandZones(Court& court) {
    IKRays::Scripts& scripts = court.ikRays->scripts;
    Object& zones = court.athlete.root->AddChild("Hand zones");
    AddFrozenBody(zones);
    scripts.lHandState = &zones.Add<LeftHandState>();
    scripts.rHandState = &zones.Add<RightHandState>();

    for (const HandZoneBox& box : kHandZones) {
        Object& zone = AddTagged(zones, "Hand zone", tags::kUntagged, layers::kScenery);
        AsTrigger(zone.Add<BoxCollider>(box.max - box.min, (box.min + box.max) / 2.0f));
        auto& change = zone.Add<ColliderStateChange>();
        change.pos = box.pos;
        change.lHandState = scripts.lHandState;
        change.rHandState = scripts.rHandState;
    }
    SetLayersMet(layers::kHandle, MaskOf(layers::kScenery));
}

void BuildArmHeadCheck(Court& court) {
    const auto core = [&](Bone bone, int layer, Vec3 size, Vec3 centre) {
        return &AsTrigger(
            AddTagged(court.athlete[bone], "Core", tags::kUntagged, layer).Add<BoxCollider>(size, centre));
    };
    Collider* head = core(Bone::head, layers::kScenery, kHeadCore, kHeadCentre);
    AddFrozenBody(head->Owner());
    auto& check = head->Owner().Add<ArmHeadCollider>();
    check.ikRays = court.ikRays;
    check.head = head;
    check.lArm = core(Bone::leftForeArm, layers::kAthlete, kForearmCore, kForearmCentre);
    check.rArm = core(Bone::rightForeArm, layers::kAthlete, kForearmCore, kForearmCentre);
}

void PointControllerAtRig(IKRays& rays, const Skeleton& rig, const Motion& motion) {
    rays.scripts.ik = motion.ik;
    rays.scripts.interaction = motion.interaction;
    rays.scripts.lookAt = motion.lookAt;
    rays.chestBone = &rig[Bone::chest];
    rays.ballBone = motion.ballBone;
    rays.ball.lHandBallMark = motion.leftBallMark;
    rays.ball.rHandBallMark = motion.rightBallMark;

    IKRays::Player& player = rays.player;
    player.playerObj = rig.root;
    player.lHand = &rig[Bone::leftHand];
    player.rHand = &rig[Bone::rightHand];
    player.lHandIK = &motion.ik->leftHand;
    player.rHandIK = &motion.ik->rightHand;
    player.lBend = motion.leftBend;
    player.rBend = motion.rightBend;
    player.lShoulder = &rig[Bone::leftArm];
    player.rShoulder = &rig[Bone::rightArm];
    player.neck = &rig[Bone::neck];
}

}  // namespace

void BuildBody(Court& court) {
    Object& root = *court.athlete.root;
    root.tag = tags::kPlayer;
    root.layer = layers::kAthlete;
    // Not kinematic, so that a finger turns it on the floor as well as in the air. The run and the flight
    // carry it, so it has no gravity.
    RigidBody& body = root.Add<RigidBody>();
    body.SetUseGravity(false);
    body.SetInertia(Vec3{kInertia});
    for (const BodyPart& part : kBodyParts) {
        AsTrigger(AddTagged(court.athlete[part.bone], "Body part", tags::kPlayer, layers::kAthlete)
                      .Add<CapsuleCollider>(part.radius, part.height, kUp * part.centre));
    }

    court.anims = &root.Add<PlayerAnims>();
    court.anims->me = &root;
    root.Add<BallGrabBlend>().anim = court.motion.animator;
    court.ikControl = &root.Add<IKControl>();
    court.ikControl->ikActive = true;

    // The state comes after the flight, so that a hand on the rim halts the fall, and before the controller,
    // so that a lifted finger finds the athlete running again.
    court.moveOnCurve = &root.Add<MoveOnCurve>();
    PlayerState& state = *(court.state = &root.Add<PlayerState>());
    state.currentState = GameState::grounded;
    state.me = &root;
    state.rb = &body;
    state.playerAnims = court.anims;
    state.myLayers = MaskOf(layers::kGroundCheck);

    // Not on the root: it goes on when the athlete is hidden.
    IKRays& rays = *(state.ikRays = court.ikRays = &court.scene.Create("Player controller").Add<IKRays>());
    rays.scripts.state = &state;
    rays.scripts.anims = court.anims;
    rays.player.playerRb = &body;
    PointControllerAtRig(rays, court.athlete, court.motion);
}

void BuildHandles(Court& court) {
    const Skeleton& rig = court.athlete;
    const auto addHandle = [&](const char* tag, Bone bone, float& weight, const char* landmark) {
        Object& object = AddTagged(*rig.root, tag, tag, layers::kHandle, RestPosition(bone));
        court.scene.SetLandmark(landmark, object);
        AddFrozenBody(object);
        AsTrigger(object.Add<SphereCollider>(kHandleRadius));
        auto& handle = object.Add<LimbHandle>();
        handle.ikRays = court.ikRays;
        handle.home = &rig[bone];
        handle.weight = &weight;
        return &object;
    };

    IKRays::Handles& handles = court.ikRays->handles;
    IKControl& ik = *court.ikControl;
    ik.leftHandObj = handles.lHandHandle =
        addHandle(tags::kLHandHandle, Bone::leftHand, ik.leftHandWeight, "leftHand");
    ik.rightHandObj = handles.rHandHandle =
        addHandle(tags::kRHandHandle, Bone::rightHand, ik.rightHandWeight, "rightHand");
    ik.leftFootObj = handles.lFootHandle =
        addHandle(tags::kLFootHandle, Bone::leftFoot, ik.leftFootWeight, "leftFoot");
    ik.rightFootObj = handles.rFootHandle =
        addHandle(tags::kRFootHandle, Bone::rightFoot, ik.rightFootWeight, "rightFoot");
    ik.leftHandHome = &rig[Bone::leftHand];
    ik.rightHandHome = &rig[Bone::rightHand];
    handles.rElbowHandle = &rig[Bone::chest].AddChild("Right elbow handle", kRightShoulderRest);
    handles.lElbowHandle =
        &rig[Bone::chest].AddChild("Left elbow handle", kRightShoulderRest * Vec3{-1, 1, 1});

    BuildHandZones(court);
    BuildArmHeadCheck(court);
}

}  // namespace content::player
