#include "engine/animation/Animator.h"
#include "engine/ik/FullBodyIk.h"
#include "engine/ik/HandInteractions.h"
#include "engine/ik/LookAtIk.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A stick figure with limbs of length 6, which an animator puts back in its rest pose every frame.
class IkTest : public EngineTest {
protected:
    IkTest() {
        rig.hips = &root.AddChild("hips");
        rig.spine = &rig.hips->AddChild("spine", {0, 1, 0});
        rig.chest = &rig.spine->AddChild("chest", {0, 2, 0});
        rig.neck = &rig.chest->AddChild("neck", {0, 2, 0});
        rig.head = &rig.neck->AddChild("head", {0, 1, 0});
        const auto limb = [](Hinge hinge, Object& parent, float x) {
            Object& upper = parent.AddChild("upper", {x, 0, 0});
            Object& lower = upper.AddChild("lower", {0, -3, 0});
            return Limb{hinge, &upper, &lower, &lower.AddChild("end", {0, -3, 0})};
        };
        rig.leftArm = limb(Hinge::elbow, rig.chest->AddChild("collarbone", {0, 2, 0}), -2);
        rig.rightArm = limb(Hinge::elbow, rig.chest->AddChild("collarbone", {0, 2, 0}), 2);
        rig.leftLeg = limb(Hinge::knee, *rig.hips, -1);
        rig.rightLeg = limb(Hinge::knee, *rig.hips, 1);

        animator = &root.Add<Animator>(controller, rig.hips->Subtree());
        animator->ik.rig = rig;
        hands = &root.Add<HandInteractions>();
        ik = hands->solver = &root.Add<FullBodyIk>(rig);
    }
    ~IkTest() override { scene.Close(); }  // The animator goes before its controller.

    Vec3 RightHand() const { return rig.rightArm.end->Position(); }
    InteractionTarget& Target(Vec3 position) {
        Object& object = scene.Create("target", position);
        auto& target = object.Add<InteractionTarget>();
        target.leftGrip = &object.AddChild("left", {-1, 0, 0});
        target.rightGrip = &object.AddChild("right", {1, 0, 0});
        return target;
    }

    AnimatorController controller{{{.states = {{"rest"}}, .weight = 1}}};
    Object& root = scene.Create("root");
    HumanoidRig rig;
    Animator* animator;
    HandInteractions* hands;
    FullBodyIk* ik;
};

TEST(LimbTest, PlacesAnyTipInReachWithTheJointTowardsThePole) {
    for (Hinge hinge : {Hinge::elbow, Hinge::knee}) {
        for (Vec3 tip : {Vec3{0, -3, 0}, Vec3{1, -3, 0.5f}, Vec3{-1, -3, -1}}) {
            for (Vec3 target : {Vec3{0, 0, 4}, Vec3{0, 5, 0}, Vec3{0, -2, -2}}) {
                const LimbPose pose = SolveLimb(hinge, 3, tip, target, kRight);
                const Vec3 joint = pose.upper * Vec3{0, -3, 0};
                EXPECT_LT(Distance(joint + pose.upper * pose.lower * tip, target), 1e-3f);
                EXPECT_GT(joint.x, 0);
                EXPECT_EQ(pose.lower.x > 0, hinge == Hinge::knee);
            }
        }
        for (Vec3 awkward : {Vec3{}, kRight * 4.0f, kUp * 100.0f})
            EXPECT_TRUE(IsFinite(SolveLimb(hinge, 3, {0, -3, 0}, awkward, kRight).upper));
    }
}

TEST_F(IkTest, TheBodyStaysForANearTargetAndFollowsAFarOneUnlessToldNotTo) {
    ik->rightHand.SetWeights(1);
    RunFrames();
    EXPECT_LT(Distance(RightHand(), {2, -1, 0}), 1e-3f) << "an effector with no position draws nothing";

    ik->rightHand.position = {3, 6, 4};
    RunFrames();
    EXPECT_LT(Distance(RightHand(), {3, 6, 4}), 0.01f);
    EXPECT_EQ(rig.hips->Position(), Vec3{});

    ik->rightHand.position = {3, 9, 18};
    ik->rightHand.bodyPull = 0;
    RunFrames();
    EXPECT_EQ(rig.hips->Position(), Vec3{});
    EXPECT_GT(RightHand().z, 6.5f) << "the shoulder and the spine still help";

    ik->rightHand.bodyPull = 1;
    RunFrames();
    EXPECT_LT(Distance(RightHand(), {3, 9, 18}), 0.01f);
    EXPECT_EQ(root.Position(), Vec3{});
}

TEST_F(IkTest, BothHandsTakeAFarTargetFromAnyAttitude) {
    InteractionTarget& rim = Target({0, 8, 14});
    hands->Start(Hand::left, rim);
    hands->Start(Hand::right, rim);
    for (Vec3 attitude : {Vec3{}, Vec3{170, 0, 0}, Vec3{0, 180, 0}, Vec3{60, 90, 80}}) {
        root.SetRotation(Euler(attitude));
        RunFrames(5);
        EXPECT_LT(Distance(rig.leftArm.end->Position(), rim.leftGrip->Position()), 0.2f);
        EXPECT_LT(Distance(RightHand(), rim.rightGrip->Position()), 0.2f);
    }
}

TEST_F(IkTest, APausedInteractionFollowsItsTargetButLeavesTheWeightsToTheCaller) {
    InteractionTarget& ball = Target({0, 5, 4});
    ball.round = true;
    hands->Start(Hand::right, ball);
    EXPECT_FALSE(hands->IsPaused(Hand::right));
    RunFrames(5);
    EXPECT_TRUE(hands->IsPaused(Hand::right));
    EXPECT_FALSE(hands->IsPaused(Hand::left));

    hands->Start(Hand::right, Target({9, 9, 9}), false);
    ball.Owner().SetPose({2, 5, 4}, Euler(0, 180, 0));
    RunFrames();
    EXPECT_LT(Distance(RightHand(), {3, 5, 4}), 0.01f) << "a round target is held from the arm's side";

    ik->releaseTime = 0.2f;
    ik->rightHand.SetWeights(0);
    RunFrames();
    EXPECT_LT(Distance(RightHand(), {3, 5, 4}), 1);
    RunSeconds(0.25f);
    EXPECT_LT(Distance(RightHand(), {2, -1, 0}), 1e-3f);
}

TEST_F(IkTest, TheHumanoidPassAsksForItsGoalsAndMovesOnlyTheLimbs) {
    struct Stepper : Component {
        void OnIkPass() override { Owner().Get<Animator>()->ik.leftFoot = {{-1, -2, 4}, {}, 0.5f}; }
    };
    root.Add<Stepper>();
    RunFrames();
    EXPECT_LT(Distance(rig.leftLeg.end->Position(), {-1, -4, 2}), 0.01f);
    EXPECT_GT(rig.leftLeg.lower->Position().z, 2) << "the knee bends forward";
    EXPECT_EQ(rig.hips->Position(), Vec3{});
}

TEST_F(IkTest, TheHeadTurnsTowardsItsTargetButNotRoundToTheBack) {
    auto& look = root.Add<LookAtIk>(rig);
    look.positionWeight = look.headWeight = 1;
    look.targetPosition = {50, 6, 50};
    RunFrames();
    EXPECT_LT(Angle(rig.head->Forward(), {1, 0, 1}), 1);

    look.targetPosition = {1, 6, -50};
    RunFrames();
    EXPECT_LT(Angle(rig.head->Forward(), kForward), 1);
}

}  // namespace
