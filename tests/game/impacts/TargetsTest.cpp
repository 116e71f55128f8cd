/*
 * Puts scoring targets into a physics scene, sends simple bodies into them and reads back what the
 * game recorded: the score, the trick name, the sound counts and the saved preferences. Most tests
 * build a trigger box at the origin, wire the target's fields by hand, add bodies and let frames
 * run, so the target reacts through the engine's own contacts. The last test calls the collision
 * handler itself to control the touches exactly. Fields have to be wired before the first frame
 * after a target is created, and the expected scores are totals, so they also show that a repeated
 * contact adds nothing.
 */
#include "ScoreFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "game/common/Bodies.h"
#include "game/common/Tags.h"
#include "game/impacts/BellGameRing.h"
#include "game/impacts/BowlingPins.h"
#include "game/impacts/CanonShoot.h"
#include "game/impacts/CroquetGoal.h"
#include "game/impacts/CrowdSoundController.h"
#include "game/impacts/DartBoardStick.h"
#include "game/impacts/FlopCollider.h"

namespace game {
namespace {

class TargetsTest : public ScoreFixture {
protected:
    TargetsTest() { StartCourt(); }

    /// A trigger 10 wide at the origin.
    template <class Target>
    Target& Zone() {
        Object& object = scene.Create("Target");
        AsTrigger(object.Add<BoxCollider>(Vec3{10}));
        return object.Add<Target>();
    }
    template <class Target>
    Target& Explosive(int id) {
        Target& target = Zone<Target>();
        target.id = id;
        // The blast centre lies 5 below the origin, so a body resting at the origin is thrown
        // upwards. The tests therefore read the vertical speed to tell whether a blast happened.
        target.explosionPosition = &scene.Create("Centre", {0, -5, 0});
        return target;
    }
    /// A weightless ball.
    RigidBody& Body(Vec3 position = {}, const char* tag = tags::kRagdoll) {
        Object& object = scene.Create("Body", position);
        object.tag = tag;
        object.Add<SphereCollider>(1.0f);
        RigidBody& body = object.Add<RigidBody>();
        body.SetMass(50);
        // Without gravity a body stays where it is put, and any speed it gains comes from the
        // target under test.
        body.SetUseGravity(false);
        return body;
    }
};

TEST_F(TargetsTest, AZoneScoresOnceAndOnlyForTheRagdoll) {
    FlopCollider& zone = Zone<FlopCollider>();
    zone.myCollider = zone.Owner().Get<BoxCollider>();
    zone.flopID = 45;
    // Only the first of the four poses starts out visible. The strings below show one character
    // for each pose, with x for the visible one.
    for (int i = 0; i < 4; ++i) zone.crowd.emplace_back(&scene.Create("Crowd"))->SetActive(i == 0);
    const auto shown = [&] {
        std::string poses;
        for (const Object* pose : zone.crowd) poses += pose->IsActive() ? 'x' : '.';
        return poses;
    };

    // The ball is well inside the zone, whose half width is 5. Had it counted, the last pose would
    // already be showing at the first check.
    Body({0, 3, 0}, tags::kBall);
    PlayerState::Stand.Raise();
    RunSeconds(1.6f);
    EXPECT_EQ(shown(), "..x.");
    Body({-3, 0, 0});
    // Two ragdoll bodies are in the zone together, yet the total stays at the 100 points of a
    // single flop.
    Body({3, 0, 0});
    RunFrames(5);
    EXPECT_EQ(shown(), "...x");
    EXPECT_EQ(score->scoreCalc, 100);
}

TEST_F(TargetsTest, ASolidTargetGoesOffOnceWhenTheRagdollStrikesIt) {
    auto& target = Explosive<ExplosionCollision>(55);
    // With the trigger off the body strikes a solid box. The box's top is at y 5, so a body
    // falling from y 8 at 20 a second meets it within 0.15 s, well inside the half second that
    // runs.
    target.Owner().Get<Collider>()->SetTrigger(false);
    RigidBody& body = Body({0, 8, 0});
    // The second pass repeats the same strike on the spent target: the body must not be thrown up
    // again and the score must stay at 100.
    for (const bool blasted : {true, false}) {
        body.Owner().SetPosition({0, 8, 0});
        body.SetVelocity({0, -20, 0});
        RunSeconds(0.5f);
        EXPECT_EQ(body.Velocity().y > 30, blasted);
        EXPECT_EQ(score->scoreCalc, 100);
    }
}

TEST_F(TargetsTest, TheBellBlastsAtOnceAndRingsASecondLater) {
    auto& bell = Explosive<BellGameRing>(59);
    bell.recorder = score->replay;
    bell.ringer = &scene.Create("Weight");
    bell.EndPos = {0, 40, 0};
    const RigidBody& body = Body();
    RunSeconds(0.5f);
    EXPECT_GT(body.Velocity().y, 30);
    EXPECT_EQ(score->replay->bellSoundInt, 0);
    // This body enters half a second into the wait. At 1.2 s the bell has rung once, so a second
    // entry neither starts the wait again, which would delay the ring to 1.5 s, nor adds another
    // ring.
    Body();
    RunSeconds(0.7f);
    EXPECT_EQ(bell.ringer->Position().y, 40);
    EXPECT_EQ(score->replay->bellSoundInt, 1);
    EXPECT_EQ(score->scoreCalc, 3000);
    EXPECT_EQ(prefs.GetPref(slots::kStackBellGame), 1);
}

TEST_F(TargetsTest, ACannonFiresWhenItsFuseIsBurnt) {
    auto& cannon = Explosive<CanonShoot>(0);
    cannon.recorder = score->replay;
    cannon.canon = &scene.Create("Barrel");
    const RigidBody& body = Body();
    // The checks bracket the firing between 2.9 s and 3.2 s. By the first one the barrel is
    // already tilted, while the body, being weightless, still has a vertical speed of exactly 0.
    RunSeconds(2.9f);
    EXPECT_EQ(score->dunkName, "");
    EXPECT_EQ(body.Velocity().y, 0);
    EXPECT_TRUE(Approximately(cannon.canon->Rotation(), Euler(-36, 0, 0)));
    RunSeconds(0.3f);
    EXPECT_EQ(score->dunkName, " #71");
    EXPECT_GT(body.Velocity().y, 20);
    EXPECT_EQ(score->replay->explosionSoundInt, 1);
}

TEST_F(TargetsTest, AnAimedBlastDrivesTheRagdollTowardItsGoal) {
    auto& bumper = Explosive<ExplosionCollisionTowardsTarget>(55);
    bumper.col = bumper.Owner().Get<BoxCollider>();
    bumper.goal = &scene.Create("Goal", {-60, 80, 0});
    const RigidBody& body = Body();
    RunFrames(5);
    // The body starts at the origin, so the goal's position is also the direction to it. That
    // direction is about 37 degrees off vertical, so a plain upward blast from the centre below
    // would fail the 5 degree limit.
    EXPECT_LT(Angle(body.Velocity(), bumper.goal->Position()), 5);
    EXPECT_EQ(score->scoreCalc, 100);
}

TEST_F(TargetsTest, TheTenthPinIsAStrike) {
    Object& floor = scene.Create("Floor", {0, -10, 0});
    floor.tag = tags::kFloor;
    // The floor's top is at y -9. The pins start at heights 0 to 9, so they come down one after
    // another, and 3 apart sideways to keep their columns separate.
    floor.Add<BoxCollider>(Vec3{200, 2, 200});
    auto& set = scene.Create("Pins").Add<BowlingPins>();
    for (int i = 0; i < 10; ++i) {
        Object& head = scene.Create("Pin", {3 * i, i, 0});
        head.Add<RigidBody>();
        auto& pin = head.Add<BowlingPinCheck>();
        pin.coll = &AsTrigger(head.Add<SphereCollider>());
        pin.bowlingPins = &set;
        pin.Id = i;
    }
    RunSeconds(1);
    EXPECT_EQ(score->dunkName, " 10 Pins, #49");
    EXPECT_EQ(score->scoreCalc, 390);
    EXPECT_EQ(prefs.GetPref(slots::kStackPins), 1);
}

TEST_F(TargetsTest, ACroquetGoalCountsTheBallAndTheRagdollOnceEach) {
    Zone<CroquetGoal>();
    // Two balls and two ragdoll bodies stand at the corners of the zone, 3 from its middle. The
    // 700 points are the sum for one of each kind, and the second of each adds nothing.
    for (const float x : {-3, 3}) {
        Body({x, 0, -3}, tags::kMark);
        Body({x, 0, 3});
    }
    RunFrames(5);
    EXPECT_EQ(score->scoreCalc, 700);
    EXPECT_EQ(prefs.GetPref(slots::kStackCroquet), 1);
}

TEST_F(TargetsTest, TheDartboardHoldsTheRagdollAndScoresItsRing) {
    // The offsets 24 and 26 lie on either side of a ring's edge, where the points drop from 1500
    // to 500. At 70 the body still meets the board, which reaches 80 from its centre.
    for (const auto& [offCentre, points] : {std::pair{5, 2000}, {24, 1500}, {26, 500}, {50, 250}, {70, 25}}) {
        // A new court for each case keeps its score separate from the points of the cases before
        // it.
        StartCourt();
        Object& object = scene.Create("Dartboard");
        object.Add<BoxCollider>(Vec3{160, 160, 2});
        auto& board = object.Add<DartBoardStick>();
        board.score = score;
        board.recorder = score->replay;
        board.crowdSoundController = &object.Add<CrowdSoundController>();
        board.crowdSoundController->pPrefs = &prefs;

        // The limb is 3 nearer to the board than the trunk and both fly at 60, so the limb arrives
        // first while the check below asks whether the trunk stays up.
        RigidBody &trunk = Body({offCentre, 0, -9}), &limb = Body({offCentre, 0, -6});
        limb.Owner().SetParent(&trunk.Owner());
        limb.Owner().Add<RagdollJoint>(&trunk, Vec3{-10}, Vec3{10});
        for (RigidBody* body : {&trunk, &limb}) {
            MakeDynamic(*body);
            body->SetVelocity({0, 0, 60});
        }
        RunSeconds(2);
        EXPECT_EQ(score->scoreCalc, points) << offCentre;
        EXPECT_GT(trunk.Owner().Position().y, -3) << offCentre;
    }
}

TEST_F(TargetsTest, APinnedRagdollStillSoundsOnTheBoardButIsHeldOnce) {
    Object& object = scene.Create("Dartboard");
    const AudioClip stick{EffectFile("dart1")};
    for (int i = 0; i < 2; ++i) object.Add<AudioSource>(stick);
    auto& board = object.Add<DartBoardStick>();
    board.score = score;
    board.recorder = score->replay;
    board.crowdSoundController = &object.Add<CrowdSoundController>();
    board.crowdSoundController->pPrefs = &prefs;
    RunFrames();

    // The limb's joint leads back to the body that the board holds, so that body is pinned where it is.
    RigidBody& trunk = Body({0, 0, -9});
    Object& limb = scene.Create("Limb", {0, 0, -6});
    limb.tag = tags::kRagdoll;
    limb.SetParent(&trunk.Owner());
    limb.Add<RagdollJoint>(&trunk, Vec3{-10}, Vec3{10});
    Collider& touching = limb.Add<SphereCollider>(1.0f);
    for (int touch = 1; touch <= 2; ++touch) {
        board.OnCollisionEnter(touching);
        EXPECT_EQ(board.recorder->dartBoardSoundInt, touch);
        // Silencing both sources means that the second touch finds none still playing.
        for (AudioSource* source : object.GetAll<AudioSource>()) source->Stop();
    }
    EXPECT_EQ(board.count, 0);
    // Two touches leave one joint on the trunk and one award of 2000, although the sound count has
    // gone up both times.
    EXPECT_EQ(trunk.Owner().GetAll<FixedJoint>().size(), 1U);
    EXPECT_EQ(score->scoreCalc, 2000);
}

}  // namespace
}  // namespace game
