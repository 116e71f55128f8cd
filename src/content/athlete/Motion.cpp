/*
 * Wires up what poses an athlete and works out how hands sit on a ball. `BuildMotion` first adds
 * the helper transforms below the bones, then the animator, the pivot and the solvers on the root,
 * which are handed those transforms and one common rig. The skeleton must be complete by then,
 * since the rig and the animator keep pointers to its bones.
 */
#include "content/athlete/Motion.h"

#include "content/athlete/Pivot.h"
#include "content/athlete/clips/Clips.h"
#include "engine/animation/Animator.h"
#include "engine/ik/FullBodyIk.h"
#include "engine/ik/HandInteractions.h"
#include "engine/ik/LookAtIk.h"

namespace content {
namespace {

/// Seconds in which a hand that was led to the ball rejoins the animation.
constexpr float kHandRelease = 0.2f;

// Filled by position, so the order here must follow the fields of `HumanoidRig`.
HumanoidRig RigOf(const Skeleton& skeleton) {
    const auto limb = [&](Hinge hinge, Bone upper, Bone lower, Bone end) {
        return Limb{hinge, &skeleton[upper], &skeleton[lower], &skeleton[end]};
    };
    return {&skeleton[Bone::hips],
            &skeleton[Bone::spine],
            &skeleton[Bone::chest],
            &skeleton[Bone::neck],
            &skeleton[Bone::head],
            limb(Hinge::elbow, Bone::leftArm, Bone::leftForeArm, Bone::leftHand),
            limb(Hinge::elbow, Bone::rightArm, Bone::rightForeArm, Bone::rightHand),
            limb(Hinge::knee, Bone::leftUpLeg, Bone::leftLeg, Bone::leftFoot),
            limb(Hinge::knee, Bone::rightUpLeg, Bone::rightLeg, Bone::rightFoot)};
}

}  // namespace

Motion BuildMotion(const Skeleton& skeleton) {
    Object& root = *skeleton.root;
    Motion motion;
    Object& carrier = root.AddChild("BallCarrier");
    motion.ballBone = &carrier.AddChild("BallBone");
    // As children of the hands, the marks follow them without any further work.
    motion.leftBallMark = &skeleton[Bone::leftHand].AddChild("LeftBallMark", BallMark(-1));
    motion.rightBallMark = &skeleton[Bone::rightHand].AddChild("RightBallMark", BallMark(1));
    motion.leftBend = &skeleton[Bone::chest].AddChild("LeftBendGoal");
    motion.rightBend = &skeleton[Bone::chest].AddChild("RightBendGoal");

    std::vector<Transform*> bones(skeleton.bones.begin(), skeleton.bones.end());
    // The carrier comes after the last bone, so the animator's list is one longer than the
    // skeleton and the ball's track has the index `kBoneCount`.
    bones.push_back(&carrier);
    const HumanoidRig rig = RigOf(skeleton);
    motion.animator = &root.Add<Animator>(AthleteController(), std::move(bones));
    motion.animator->ik.rig = rig;

    // The other bones hang below the hips and turn with them. The carrier is a separate child of
    // the root and has to be named, or the ball would be left behind in a turn.
    root.Add<Pivot>(std::vector{rig.hips, &carrier});

    motion.interaction = &root.Add<HandInteractions>();
    motion.ik = &root.Add<FullBodyIk>(rig);
    motion.ik->releaseTime = kHandRelease;
    motion.ik->leftArmBend.goal = motion.leftBend;
    motion.ik->rightArmBend.goal = motion.rightBend;
    motion.interaction->solver = motion.ik;
    motion.lookAt = &root.Add<LookAtIk>(rig);
    return motion;
}

Quat HandRotation(float side, Vec3 palm, Vec3 fingers) {
    // Undoes the resting hand, palm inward and fingers down, then applies the wanted directions.
    // Asking for the resting directions gives no rotation. `palm` and `fingers` must not be
    // parallel, or the look rotation is undefined.
    return LookRotation(palm, fingers) * Inverse(LookRotation({-side, 0, 0}, -kUp));
}

InteractionTarget& AddBallGrips(Object& ball) {
    const auto grip = [&](const char* name, float side) {
        const Quat rotation = HandRotation(side, {-side, 0, 0}, kForward);
        // The mark is the ball's centre seen from the hand, so its negative, turned with the hand,
        // is the wrist seen from the ball. Dividing by the ball's scale below cancels the scaling
        // a child inherits: an offset of 12 on a ball of scale 3 is stored as 4.
        const Vec3 wrist = rotation * -BallMark(side) * world::kUnitsPerMetre;
        return &ball.AddChild(name, wrist / ball.Scale(), rotation);
    };
    auto& target = ball.Add<InteractionTarget>();
    target.leftGrip = grip("LeftGrip", -1);
    target.rightGrip = grip("RightGrip", 1);
    target.round = true;
    target.bodyPull = 0;
    return target;
}

}  // namespace content
