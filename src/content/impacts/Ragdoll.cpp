#include "content/impacts/Impacts.h"
#include "content/scenes/Court.h"
#include "content/sound/SoundBank.h"
#include "engine/physics/Physics.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/impacts/RagdollScript.h"

namespace content {
namespace {

constexpr Vec3 kParkingSpot{0, -200, -350};

/// The air holds the limbs back more than the trunk, so that a falling body flails and tips.
constexpr float kTrunkDrag = 0;
constexpr float kLimbDrag = 0.25f;
constexpr float kAngularDrag = 0.9f;
constexpr float kMaxSpeed = 500;
constexpr float kMaxAngularSpeed = 16;
constexpr float kFriction = 0.4f;
constexpr float kBounciness = 0.25f;
/// Inertia per unit of mass, alike for all parts and axes: true inertias of thin limbs make the joints
/// tremble.
constexpr float kSpread = 1.8f;

/// One body, as it is on the right side. Sizes are in metres and angles in degrees (see `BoneInfo`).
struct Part {
    Bone bone;
    Bone parent;
    float mass;  ///< Far more even than a real body's, whose light hands would be pulled off in a hang.
    Vec3 centre;
    Vec3 size;  ///< Of a box; with no depth, the width and length of a capsule.
    Vec3 minAngles, maxAngles;
};

constexpr float kFree = 180;  ///< As a minimum, above any maximum.

// Elbows and knees never quite straighten and the neck is stiff, so that a limp body still looks alive.
// clang-format off
constexpr Part kTrunk[] = {
    {Bone::hips,  Bone::hips,  9, {0, -0.01f, 0},    {0.32f, 0.22f, 0.24f}, {}, {}},
    {Bone::spine, Bone::hips,  9, {0, 0.22f, 0},     {0.34f, 0.38f, 0.25f}, {-20, -30, -20}, {45, 30, 20}},
    {Bone::head,  Bone::spine, 6, {0, 0.11f, 0.01f}, {0.27f, 0.30f, 0},     {-28, -40, -14}, {18, 40, 14}},
};
constexpr Part kRightLimbs[] = {
    {Bone::rightArm,     Bone::spine,        5, {0, -0.16f, 0}, {0.12f, 0.36f, 0}, {kFree, -75, kFree}, {0, 75, 0}},
    {Bone::rightForeArm, Bone::rightArm,     5, {0, -0.12f, 0}, {0.10f, 0.30f, 0}, {-135, -60, 0},      {-14, 60, 0}},
    {Bone::rightHand,    Bone::rightForeArm, 4, {0, -0.08f, 0}, {0.10f, 0.19f, 0}, {-60, -70, -95},     {60, 70, 75}},
    {Bone::rightUpLeg,   Bone::hips,         7, {0, -0.23f, 0}, {0.17f, 0.48f, 0}, {-105, -25, 3},      {25, 25, 55}},
    {Bone::rightLeg,     Bone::rightUpLeg,   6, {0, -0.21f, 0}, {0.13f, 0.46f, 0}, {24, 0, 0},          {115, 0, 0}},
};
// clang-format on
constexpr Vec3 kShoeSize{0.12f, 0.11f, 0.30f};
constexpr Vec3 kShoeCentre{0, -0.045f, 0.07f};

Bone LeftOf(Bone bone) {
    const auto shifted = [&](Bone right, Bone left) {
        return static_cast<Bone>(static_cast<int>(bone) - static_cast<int>(right) + static_cast<int>(left));
    };
    if (bone >= Bone::rightUpLeg) return shifted(Bone::rightUpLeg, Bone::leftUpLeg);
    return bone >= Bone::rightShoulder ? shifted(Bone::rightShoulder, Bone::leftShoulder) : bone;
}

Part Mirrored(const Part& right) {
    Part left = right;
    left.bone = LeftOf(right.bone);
    left.parent = LeftOf(right.parent);
    left.minAngles = {right.minAngles.x, -right.maxAngles.y, -right.maxAngles.z};
    left.maxAngles = {right.maxAngles.x, -right.minAngles.y, -right.minAngles.z};
    return left;
}

void AddFlesh(Object& bone, Vec3 size, Vec3 centre) {
    bone.tag = tags::kRagdoll;
    bone.layer = layers::kRagdoll;
    Collider& collider = size.z > 0 ? static_cast<Collider&>(bone.Add<BoxCollider>(size, centre))
                                    : bone.Add<CapsuleCollider>(size.x / 2, size.y, centre);
    collider.friction = kFriction;
    collider.bounciness = kBounciness;
}

RigidBody& AddFrozenBody(Object& object) {
    RigidBody& body = object.Add<RigidBody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    return body;
}

void AddPart(const Skeleton& rig, const Part& part, float drag) {
    Object& bone = rig[part.bone];
    AddFlesh(bone, part.size, part.centre);
    RigidBody& body = AddFrozenBody(bone);
    body.SetMass(part.mass);
    body.SetInertia(Vec3{part.mass * kSpread});
    body.drag = drag;
    body.angularDrag = kAngularDrag;
    body.maxSpeed = kMaxSpeed;
    body.maxAngularSpeed = kMaxAngularSpeed;
    if (part.parent != part.bone)
        bone.Add<RagdollJoint>(rig[part.parent].Get<RigidBody>(), part.minAngles, part.maxAngles);
}

}  // namespace

void BuildRagdoll(Court& court) {
    const Skeleton& rig = court.ragdollRig = BuildSkeleton(court.scene, "Character_Ragdoll", kParkingSpot);
    for (const Part& part : kTrunk) AddPart(rig, part, kTrunkDrag);
    for (const Part& part : kRightLimbs) {
        AddPart(rig, Mirrored(part), kLimbDrag);
        AddPart(rig, part, kLimbDrag);
    }
    for (const Bone foot : {Bone::leftFoot, Bone::rightFoot}) AddFlesh(rig[foot], kShoeSize, kShoeCentre);
    // The script keeps the tenth and the fifteenth body frozen, so those two must not be limbs.
    AddFrozenBody(rig[Bone::rightHand].AddChild("Hand helper"));
    AddFrozenBody(rig[Bone::rightFoot].AddChild("Foot helper"));

    RagdollScript& ragdoll = *(court.ragdoll = &rig.root->Add<RagdollScript>());
    AddSounds(*rig.root, SoundSet::ragdoll);
    ragdoll.me = ragdoll.ragdollBoneSource = rig.root;
    ragdoll.hips = ragdoll.ragdollHips = &rig[Bone::hips];
    ragdoll.rightHand = ragdoll.rightHandBone = &rig[Bone::rightHand];
    ragdoll.leftHand = ragdoll.leftHandBone = &rig[Bone::leftHand];
    ragdoll.rightHandRagdoll = &AsTrigger(*ragdoll.rightHand->Get<Collider>());
    ragdoll.leftHandRagdoll = &AsTrigger(*ragdoll.leftHand->Get<Collider>());
}

}  // namespace content
