#include "game/impacts/RagdollScript.h"

#include "engine/core/Log.h"
#include "game/common/Bodies.h"
#include "game/common/Objects.h"
#include "game/impacts/CrowdSoundController.h"
#include "game/player/IKRays.h"
#include "game/replay/Recorder.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {
namespace {

/// The places in `rbs` of the two helper bodies, which never wake.
constexpr std::size_t kFirstHelper = 9;
constexpr std::size_t kSecondHelper = 14;

constexpr Vec3 kParkingSpot{0, 0, -350};
constexpr float kCrowdDelay = 0.25f;

constexpr int kBreakingBoardSound = 0;
constexpr int kFirstRandomSound = 1;
constexpr int kRimBounceSound = 4;

}  // namespace

void RagdollScript::OnFirstFrame() {
    rimStartRot = rimPivot->Rotation();
    goalArmStartRot = goalArm->Rotation();
    sounds.CopyFrom(Owner());
    characterBones2List = CharacterBones(*characterBoneSource);
    ragdollBones2List = CharacterBones(*ragdollBoneSource);
    rbs = Owner().GetAllInChildren<RigidBody>();
    GravityOff();
}

void RagdollScript::PlaceRagdoll(Vec3 direction) {
    TakeOver();
    rightHandRagdoll->SetTrigger(false);
    leftHandRagdoll->SetTrigger(false);
    WakeBodies();
    for (RigidBody* body : rbs) body->AddForce(direction * downForce2, ForceMode::impulse);
    gameCam->frameTarget = gameCam->targs[SmoothLookFrame::kRagdollTarget];
}

void RagdollScript::PlaceRagdollRightHand() {
    TakeOver();
    if (!m_RFixedJoint) {
        GripWithRightHand(false);
        NoteHoopPose();
    }
    StartHanging();
}

void RagdollScript::PlaceRagdollLeftHand() {
    TakeOver();
    if (!m_LFixedJoint) {
        GripWithLeftHand(false);
        NoteHoopPose();
    }
    StartHanging();
}

void RagdollScript::PlaceRagdollBothHands() {
    TakeOver();
    if (!m_RFixedJoint) {
        GripWithRightHand(ikrays->wasRight);
        NoteHoopPose();
    }
    if (!m_LFixedJoint) GripWithLeftHand(ikrays->wasLeft);
    StartHanging();
}

void RagdollScript::TakeOver() {
    ball->SetParent(nullptr);
    CopyPose();
    player->SetActive(false);
}

void RagdollScript::CopyPose() {
    for (std::size_t i = 0; i < ragdollBones2List.size(); ++i) {
        ragdollBones2List[i]->SetPosition(characterBones2List[i]->Position());
        ragdollBones2List[i]->SetLocalRotation(characterBones2List[i]->LocalRotation());
    }
}

void RagdollScript::WakeBodies() {
    for (std::size_t i = 0; i < rbs.size(); ++i) {
        if (i != kFirstHelper && i != kSecondHelper) MakeDynamic(*rbs[i]);
    }
}

void RagdollScript::GripWithRightHand(bool breakable) {
    m_RFixedJoint = &Grip(*rightHand, *rightHandTarget, *rightHandBone, rHangHandLocalPos, breakable);
    startRightHandHinge = true;
}

void RagdollScript::GripWithLeftHand(bool breakable) {
    m_LFixedJoint = &Grip(*leftHand, *leftHandTarget, *leftHandBone, lHangHandLocalPos, breakable);
    startLeftHandHinge = true;
}

FixedJoint& RagdollScript::Grip(Object& hand, RigidBody& target, const Transform& bone, Vec3& hangPoint,
                                bool breakable) {
    FixedJoint& joint = hand.Add<FixedJoint>(&target);
    if (breakable) joint.breakForce = joint.breakTorque = breakForce;
    hangPoint = rimPivot->InverseTransformPoint(bone.Position()) + kUp * handAdj;
    // The hand is put on this point after every frame, so the joint must not pull it anywhere else.
    joint.SetAnchor(rimPivot->TransformPoint(hangPoint));
    return joint;
}

void RagdollScript::NoteHoopPose() {
    const Vec3 rimAngles = EulerAngles(rimPivot->Rotation());
    rimXRot = rimAngles.x;
    rimYRot = rimAngles.y;
    rimZRot = rimAngles.z;
    const Vec3 goalAngles = EulerAngles(goalArm->Rotation());
    goalXRot = goalAngles.x;
    goalYRot = goalAngles.y;
    goalZRot = goalAngles.z;
    rimHeight = rimPivot->Position().y;
}

void RagdollScript::StartHanging() {
    WakeBodies();
    gameCam->frameTarget = gameCam->targs[SmoothLookFrame::kRagdollTarget];
    StartRoutine(CrowdNoise());
}

Routine RagdollScript::CrowdNoise() {
    co_await Seconds(kCrowdDelay);
    crowdSoundController->RandomCheerOrOh();
}

void RagdollScript::RemoveJoints() {
    if (m_RFixedJoint) m_RFixedJoint->Destroy();
    if (m_LFixedJoint) m_LFixedJoint->Destroy();
}

void RagdollScript::GravityOff() {
    for (RigidBody* body : rbs) Freeze(*body);
}

void RagdollScript::Reset() {
    RemoveJoints();
    rightHandRagdoll->SetTrigger(true);
    leftHandRagdoll->SetTrigger(true);
    GravityOff();
    me->SetPosition(kParkingSpot);
    gameCam->frameTarget = gameCam->targs[SmoothLookFrame::kPlayerTarget];
}

void RagdollScript::BreakBackboard() {
    bB->SetActive(false);
    brokenBB->SetActive(true);
}

void RagdollScript::TestPose() {
    CopyPose();
    for (std::size_t i = 0; i < ragdollBones2List.size(); ++i) {
        Log("Player Bone position {} is {}", i, ToString(characterBones2List[i]->Position()));
        Log("Player Bone rotation is {}", ToString(characterBones2List[i]->LocalRotation()));
        Log("Ragdoll Bone position is {}", ToString(ragdollBones2List[i]->Position()));
        Log("Ragdoll Bone rotation is {}", ToString(ragdollBones2List[i]->LocalRotation()));
    }
}

void RagdollScript::PlayRandomSound() {
    sounds.Play(sounds.RandomIndex(kFirstRandomSound));
}

void RagdollScript::PlayBreakingBackboardSound() {
    sounds.Play(kBreakingBoardSound);
}

void RagdollScript::PlayRandomRimBounceSound() {
    sounds.Play(kRimBounceSound);
    ++recorder->rimSoundInt;
}

}  // namespace game
