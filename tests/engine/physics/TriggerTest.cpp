#include "PhysicsTest.h"

using namespace engine;
using TriggerTest = PhysicsTest;
using Names = Witness::Names;

TEST_F(TriggerTest, NeedsOneBodyAndTellsCollidersAndBodiesOnBothSides) {
    Witness& zone = Zone("zone", {0, 1, 0}).Owner().Add<Witness>();
    zone.SetEnabled(false);
    Object& athlete = scene.Create("athlete", {0, 20, 0});
    athlete.Add<RigidBody>().SetKinematic(true);
    Object& hand = athlete.AddChild("hand");
    AsTrigger(hand.Add<SphereCollider>());
    AsTrigger(athlete.AddChild("arm", {0, 4, 0}).Add<CapsuleCollider>(0.5f, 7.5f)).SetEnabled(false);
    const Witness& body = athlete.Add<Witness>();
    const Witness& part = hand.Add<Witness>();
    RunFrames();
    EXPECT_EQ(zone.entered, Names{}) << "the floor has no body";

    athlete.SetPosition({0, 2, 0});
    RunFrames(3);
    EXPECT_EQ(zone.entered, Names{"hand"});
    EXPECT_EQ(body.entered, Names{"zone"});
    EXPECT_EQ(part.entered, Names{"zone"});
    EXPECT_EQ(zone.stays, 3);

    athlete.Find("arm")->Get<Collider>()->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(zone.entered, (Names{"hand", "arm"}));
    EXPECT_EQ(part.entered, Names{"zone"}) << "parts of one body do not meet";
}

TEST_F(TriggerTest, ASolidThatTurnsIntoATriggerEntersAfresh) {
    Object& crate = Crate("crate", {0, 1, 0}).Owner();
    const Witness& witness = crate.Add<Witness>();
    Zone("zone", {0, 1, 0});
    RunSeconds(1);
    crate.Get<Collider>()->SetTrigger(true);
    RunFrames(2);
    EXPECT_EQ(witness.entered, (Names{"zone", "floor", "zone"}));
}

TEST_F(TriggerTest, AFastBodyMeetsAThinTriggerButOneThatIsPutPastItDoesNot) {
    const Witness& sheet = Zone("sheet", {55, 50, 0}, {0.1f, 40, 40}).Owner().Add<Witness>();
    RigidBody& shot = Crate("shot", {0, 50, 0});
    shot.maxSpeed = 500;
    shot.SetVelocity({500, 0, 0});
    RigidBody& put = Crate("put", {0, 50, 10});
    RunFrames();
    put.Owner().SetPosition({100, 50, 10});
    RunFrames(10);
    EXPECT_EQ(sheet.entered, Names{"shot"});
}

TEST_F(TriggerTest, AZoneThatSwitchesItselfOffIsEnteredOnce) {
    struct Once : Witness {
        void OnTriggerEnter(Collider& other) override {
            Witness::OnTriggerEnter(other);
            Owner().Get<Collider>()->SetEnabled(false);
        }
    };
    const Witness& zone = Zone("zone", {0, 50, 0}).Owner().Add<Once>();
    Crate("first", {-2, 50, 0});
    Crate("second", {2, 50, 0});
    RunFrames(2);
    EXPECT_EQ(zone.entered, Names{"first"});
}

TEST_F(TriggerTest, LayersThatDoNotMeetPassThroughEachOther) {
    SetLayersMet(5, 0);
    Zone("zone", {0, 1, 0});
    Object& ghost = Crate("ghost", {0, 5, 0}).Owner();
    ghost.layer = 5;
    const Witness& witness = ghost.Add<Witness>();
    RunSeconds(1);
    EXPECT_LT(ghost.Position().y, -20);
    EXPECT_EQ(witness.entered, Names{});
}
