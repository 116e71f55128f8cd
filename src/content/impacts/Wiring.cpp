/*
 * Joins the built ragdoll, hoop triggers and trip zones to the athlete, ball, score and crowd
 * sound that the court holds. WireImpacts fills in the ragdoll first, with its hand holds, bend
 * limits and finger grips, then hands it to the other impact scripts. The pointers are copied
 * here, so the ball, the controller, the ragdoll and the hoop must be built before, and a court
 * field replaced later would not reach the scripts.
 */
#include "content/impacts/Impacts.h"
#include "content/scenes/Court.h"
#include "game/common/Bodies.h"
#include "game/impacts/BBBForce.h"
#include "game/impacts/CheckIfBasketMade.h"
#include "game/impacts/RagdollScript.h"
#include "game/impacts/Rim.h"
#include "game/impacts/RimGrip.h"
#include "game/impacts/TripZone.h"
#include "game/player/BBall.h"

namespace content {
namespace {

// The hoop under a hanging athlete, in degrees. The hips hang high enough to use about two thirds of each
// bend.
constexpr float kRimBend = -20;
constexpr float kArmBend = -2.5f;
// Used with both signs, so the arm's limits are -2.5 and 2.5.
constexpr float kArmSway = 2.5f;
/// A calm hang puts about 3750 on each of two hands, and catching a plain dunk up to 45000.
constexpr float kGripStrength = 50000;

/// The slam leaves the hand above the ring; it slides down until the knuckles catch.
constexpr float kHandSlide = -1.7f;
constexpr float kFingerCurl = 75;

void AddRimGrip(const Ref<FixedJoint>& joint, Transform& fingers, Transform& tips, float side) {
    auto& grip = fingers.Add<RimGrip>();
    // Keeps the address of the ragdoll's own reference, so a joint put there later is seen too; a
    // temporary would dangle.
    grip.joint = &joint;
    grip.fingers = {&fingers, &tips};
    // Side is -1 for left and 1 for right, which gives 75 and -75 degrees: mirrored curls.
    grip.curl = AngleAxis(-side * kFingerCurl, kForward);
}

// A child of the pivot, so that the hold goes along when the rim bends.
RigidBody& AddHandHold(Object& rimPivot, const char* name) {
    RigidBody& hold = rimPivot.AddChild(name).Add<RigidBody>();
    Freeze(hold);
    return hold;
}

void WireRagdoll(Court& court) {
    RagdollScript& ragdoll = *court.ragdoll;
    ragdoll.crowdSoundController = court.crowdSound;
    ragdoll.ikrays = court.ikRays;
    ragdoll.recorder = court.recorder;
    ragdoll.score = court.score;
    ragdoll.gameCam = court.gameCam;
    ragdoll.player = ragdoll.characterBoneSource = court.athlete.root;
    ragdoll.ball = court.bBall->me;

    const Hoop& hoop = court.hoop;
    ragdoll.rightHandTarget = &AddHandHold(*hoop.rimPivot, "Right hand hold");
    ragdoll.leftHandTarget = &AddHandHold(*hoop.rimPivot, "Left hand hold");
    ragdoll.rimPivot = hoop.rimPivot;
    ragdoll.goalArm = hoop.goalArm;
    ragdoll.bB = hoop.board;
    ragdoll.brokenBB = hoop.brokenBoard;
    ragdoll.newX = kRimBend;
    ragdoll.newGoalX = kArmBend;
    ragdoll.armMaxZRot = kArmSway;
    ragdoll.armMinZRot = -kArmSway;
    ragdoll.breakForce = kGripStrength;
    ragdoll.handAdj = kHandSlide;

    const Skeleton& rig = court.ragdollRig;
    AddRimGrip(ragdoll.m_LFixedJoint, rig[Bone::leftFingers], rig[Bone::leftFingerTips], -1);
    AddRimGrip(ragdoll.m_RFixedJoint, rig[Bone::rightFingers], rig[Bone::rightFingerTips], 1);
}

}  // namespace

void WireImpacts(Court& court) {
    WireRagdoll(court);
    const Impacts& impacts = court.impacts;

    impacts.rimSound->ragdoll = court.ragdoll;
    impacts.basketCheck->score = court.score;
    impacts.basketCheck->ballVis = court.bBall->ballVis;

    impacts.boardForce->ragdoll = court.ragdoll;
    impacts.boardForce->score = court.score;
    impacts.boardForce->player = court.athlete.root;

    // A copy, so that the zone under the board can share the loop without joining the wall list.
    // The pointers still lead to the real zones.
    std::vector<TripZone*> trips = impacts.wallTrips;
    trips.push_back(impacts.tripZone);
    for (TripZone* trip : trips) {
        trip->crowdSoundController = court.crowdSound;
        trip->ragdoll = court.ragdoll;
        trip->state = court.state;
        trip->bBall = court.bBall;
    }
}

}  // namespace content
