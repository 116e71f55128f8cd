#pragma once

#include "engine/physics/Joints.h"
#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class CrowdSoundController;
class IKRays;
class Recorder;
class Score;
class SmoothLookFrame;

/// Swaps the animated athlete for the ragdoll, which crashes or hangs from the rim and bends the hoop.
class RagdollScript : public Component {
public:
    CrowdSoundController* crowdSoundController = nullptr;
    IKRays* ikrays = nullptr;
    Recorder* recorder = nullptr;
    Score* score = nullptr;
    SmoothLookFrame* gameCam = nullptr;

    // Rigs
    Transform* characterBoneSource = nullptr;
    Transform* ragdollBoneSource = nullptr;
    Object* player = nullptr;
    Transform* me = nullptr;
    Transform* ball = nullptr;
    Transform* hips = nullptr;         ///< Its height bends the rim.
    Transform* ragdollHips = nullptr;  ///< Its swing sways the goal arm.
    /// Entry i of one list pairs with entry i of the other.
    std::vector<Transform*> characterBones2List, ragdollBones2List;
    std::vector<RigidBody*> rbs;

    // Hands
    Object *rightHand = nullptr, *leftHand = nullptr;
    RigidBody *rightHandTarget = nullptr, *leftHandTarget = nullptr;  ///< On the rim.
    Transform *rightHandBone = nullptr, *leftHandBone = nullptr;
    Collider *rightHandRagdoll = nullptr, *leftHandRagdoll = nullptr;
    Ref<FixedJoint> m_RFixedJoint, m_LFixedJoint;

    // Hoop
    Transform* rimPivot = nullptr;
    Transform* goalArm = nullptr;
    Object* bB = nullptr;  ///< The intact backboard.
    Object* brokenBB = nullptr;

    // Tuning; angles in degrees
    float downForce2 = 75;   ///< Impulse on each body per unit of a crash's direction.
    float breakForce = 500;  ///< In a two-handed hang, what the hand that had the ball before can hold.
    float newX = 0;          ///< The rim pivot's x angle at full bend.
    float newGoalX = 0;      ///< The goal arm's x angle at full bend.
    float armMaxZRot = 0, armMinZRot = 0;
    float handAdj = 0;  ///< How far a hanging hand is raised on the rim.
    float antic = 0.25f;
    float bounce1 = 2.5f, bounce2 = 2, bounce3 = 1.5f, bounce4 = 1;
    float bounce5 = 0.5f, bounce6 = 0.08f, bounce7 = 0.04f, bounce8 = 0.02f;

    // The hang
    bool startRightHandHinge = false, startLeftHandHinge = false;
    bool removedFromRim = false;                  ///< Set to make the hoop spring back.
    bool breakBackboard = true;                   ///< The break has not been rolled yet.
    bool started = false;                         ///< The rim is away from its rest; kept by `RimSoundCheck`.
    Vec3 rHangHandLocalPos, lHangHandLocalPos;    ///< In the rim pivot's space.
    float rimXRot = 0, rimYRot = 0, rimZRot = 0;  ///< When the hang began.
    float goalXRot = 0, goalYRot = 0, goalZRot = 0;
    float rimHeight = 0;

    // The hoop's motion
    float rimScaleRot = 0, applyScale = 0, applyArmScale = 0;
    float ragdollLocalPos = 0, zRotScale = 0, zRotScaleChaser = 0;
    float newScale = 0, armBounceScale = 0;
    Vec3 currentRot;
    Quat rimStartRot, goalArmStartRot, rimBentRot, goalArmBentRot;

    SoundHolder sounds;

    /// The crash.
    void PlaceRagdoll(Vec3 direction);
    void PlaceRagdollRightHand();
    void PlaceRagdollLeftHand();
    void PlaceRagdollBothHands();
    /// Lets go of the rim.
    void RemoveJoints();
    /// Freezes the ragdoll, so that the replay can pose it.
    void GravityOff();
    /// Parks the ragdoll for a new attempt.
    void Reset();
    void BreakBackboard();
    /// For development: copies the pose and logs both rigs.
    void TestPose();

    void PlayRandomSound();
    void PlayBreakingBackboardSound();
    void PlayRandomRimBounceSound();

    void OnFirstFrame() override;
    void OnAfterFrame() override;

    REQUIRED_REFERENCES(crowdSoundController, ikrays, recorder, score, gameCam, characterBoneSource,
                        ragdollBoneSource, player, me, ball, hips, ragdollHips, rightHand, leftHand,
                        rightHandTarget, leftHandTarget, rightHandBone, leftHandBone, rightHandRagdoll,
                        leftHandRagdoll, rimPivot, goalArm, bB, brokenBB)

private:
    void TakeOver();
    void CopyPose();
    void WakeBodies();
    void GripWithRightHand(bool breakable);
    void GripWithLeftHand(bool breakable);
    FixedJoint& Grip(Object& hand, RigidBody& target, const Transform& bone, Vec3& hangPoint, bool breakable);
    void NoteHoopPose();
    void StartHanging();
    Routine CrowdNoise();

    void BendRim();
    void BendGoalArm();
    void RollBackboardBreak();
    Routine OffRim();
    Routine ArmBounce();
};

}  // namespace game
