#include "PhysicsTest.h"

using namespace engine;
using BodyTest = PhysicsTest;

TEST_F(BodyTest, FallsSleepsAndWakesWhenItsSupportGoes) {
    RigidBody& lower = Crate("lower", {0, 1, 0});
    RigidBody& upper = Crate("upper", {0, 6, 0});
    const Witness& witness = upper.Owner().Add<Witness>();
    RunSeconds(2);
    EXPECT_NEAR(upper.Owner().Position().y, 3, 0.1);
    EXPECT_TRUE(upper.IsSleeping());

    lower.Owner().SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(upper.Owner().Position().y, 1, 0.1);
    EXPECT_EQ(witness.hit, (Witness::Names{"lower", "floor"}));
}

TEST_F(BodyTest, PushesActForOneStepAndAreCapped) {
    RigidBody& body = Crate("crate", {0, 100, 0});
    body.SetUseGravity(false);
    body.SetMass(2);
    body.AddForce({100, 0, 0});
    body.AddForce({0, 0, 6}, ForceMode::impulse);
    RunFrames(3);
    EXPECT_LT(Distance(body.Velocity(), {1, 0, 3}), 1e-4);

    body.AddForce({1e6, 0, 0}, ForceMode::impulse);
    body.AddTorque({0, 1e6, 0}, ForceMode::impulse);
    RunFrames();
    EXPECT_NEAR(Length(body.Velocity()), 200, 0.01);
    EXPECT_NEAR(body.AngularVelocity().y, 7, 0.01);

    body.SetKinematic(true);
    body.AddForce({100, 0, 0}, ForceMode::impulse);
    body.SetKinematic(false);
    body.SetRotationFrozen(true);
    body.AddTorque({0, 5, 0}, ForceMode::impulse);
    RunFrames();
    EXPECT_EQ(body.Velocity(), Vec3{});
    EXPECT_EQ(body.AngularVelocity(), Vec3{});
}

TEST_F(BodyTest, ExplosionFadesToItsRadiusAndLifts) {
    RigidBody& near = Crate("near", {4, 100, 0});
    RigidBody& far = Crate("far", {-11, 100, 0});
    for (RigidBody* body : {&near, &far}) {
        body->SetUseGravity(false);
        body->AddExplosionForce(1000, {0, 100, 0}, 10, 3);
    }
    RunFrames();
    EXPECT_LT(Distance(near.Velocity(), Vec3{0.8f, 0.6f, 0} * 12.0f), 1e-3);
    EXPECT_EQ(far.Velocity(), Vec3{});
}

TEST_F(BodyTest, KeepsItsSpinWhileTheGameWritesItsPoseEveryFrame) {
    for (const float timeScale : {1.2f, 1.0f, 0.66f}) {
        SetTimeScale(timeScale);
        Object& athlete = scene.Create("athlete");
        RigidBody& body = athlete.Add<RigidBody>();
        body.SetUseGravity(false);
        body.angularDrag = 0;
        body.AddTorque({0, 1, 0}, ForceMode::impulse);
        RunFrames(5);
        for (int frame = 0; frame < 30; ++frame) {
            const Vec3 place{frame, 50, 0};
            athlete.SetPose(place, AngleAxis(0.01f, kUp) * athlete.Rotation());
            const Vec3 before = athlete.Forward();
            RunFrames();
            ASSERT_EQ(athlete.Position(), place);
            ASSERT_NEAR(Degrees(Cross(before, athlete.Forward()).y), Degrees(FrameTime()), 0.02) << timeScale;
        }
    }
}

TEST_F(BodyTest, AFrozenPassengerRidesAlongAndALooseOneStaysBehind) {
    RigidBody& rack = Crate("rack", {0, 5, 0});
    RigidBody& ball = Crate("ball", {0, 6.5f, 0});
    RigidBody& loose = Crate("loose", {20, 1, 0});
    ball.SetKinematic(true);
    loose.Sleep();
    for (RigidBody* child : {&ball, &loose}) child->Owner().SetParent(&rack.Owner());
    RunSeconds(2);
    EXPECT_LT(Distance(rack.Owner().Position(), {0, 1, 0}), 0.1);
    EXPECT_LT(Distance(ball.Owner().Position(), {0, 2.5f, 0}), 0.1);
    EXPECT_LT(Distance(loose.Owner().Position(), {20, 1, 0}), 0.01);
    EXPECT_TRUE(rack.IsSleeping());
}

TEST_F(BodyTest, CollidersBelowABodyJoinItAndLeaveIt) {
    RigidBody& body = Crate("top", {0, 10, 0});
    Object& leg = body.Owner().AddChild("leg", {0, -4, 0});
    leg.Add<BoxCollider>(Vec3{4, 2, 4});
    const Witness& witness = scene.Objects().front()->Add<Witness>();
    RunSeconds(2);
    EXPECT_NEAR(body.Owner().Position().y, 5, 0.1);
    EXPECT_EQ(witness.hit, Witness::Names{"leg"});

    leg.SetParent(nullptr);
    RunSeconds(1);
    EXPECT_NEAR(body.Owner().Position().y, 3, 0.1);
}

TEST_F(BodyTest, AFixedJointHoldsUntilItsLoadPassesItsBreakForce) {
    RigidBody& weight = Crate("weight", {0, 50, 0});
    weight.SetMass(10);
    const Ref<FixedJoint> joint = &weight.Owner().Add<FixedJoint>();
    joint->breakForce = 1000;
    RunSeconds(1);
    ASSERT_TRUE(joint);
    EXPECT_NEAR(weight.Owner().Position().y, 50, 0.05);

    weight.SetMass(11);
    RunSeconds(2);
    EXPECT_FALSE(joint);
    EXPECT_LT(weight.Owner().Position().y, 2);
}

TEST_F(BodyTest, ALimbIsEasedIntoItsLimitsAndStaysThere) {
    RigidBody& shoulder = scene.Create("shoulder", {0, 50, 0}).Add<RigidBody>();
    shoulder.SetKinematic(true);
    Object& arm = shoulder.Owner().AddChild("arm");
    arm.Add<CapsuleCollider>(0.5f, 4, Vec3{0, -2, 0});
    arm.Add<RigidBody>();
    arm.Add<RagdollJoint>(&shoulder, Vec3{40, 0, 0}, Vec3{90, 0, 0});
    RunFrames(5);
    EXPECT_LT(Angle(arm.Rotation(), {}), 20);
    RunSeconds(3);
    EXPECT_LT(Angle(arm.Rotation(), Euler(40, 0, 0)), 2);
}
