/*
 * Tries the hoop, the board, the trip zone and the ball's score check on the real court. Tests
 * place the athlete or the ball directly, call the grab, crash or release, let frames run, and
 * then read bodies, joints, score and sound counts. Placing comes first, because the ragdoll takes
 * over the athlete's pose from where it is. Static scores and events are shared by the whole
 * process, so what is attached to them must be detached.
 */
#include "content/World.h"
#include "content/scenes/Scenes.h"
#include "game/common/Bodies.h"
#include "game/common/Slots.h"
#include "game/impacts/HoopTriggers.h"
#include "game/impacts/RagdollScript.h"
#include "game/impacts/Score.h"
#include "game/impacts/TripZone.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/player/PlayerState.h"
#include "game/player/RunOnCurve.h"
#include "game/replay/InstantReplayButton.h"
#include "game/replay/Recorder.h"
#include "support/GameTest.h"

using namespace content;

namespace {

/// The real court, with the athlete put wherever a test needs it.
class HoopTest : public GameTest {
protected:
    HoopTest() {
        Prefs().SetInt(slots::Key(slots::kTutorialDone), 1);
        DefineScenes(scene);
        SetTimeScale(1.2f);
        StartCourt();
    }

    // Also called in the middle of a test for a fresh court. The load brings new objects, so the
    // pointers are looked up again and earlier ones must not be kept.
    void StartCourt() {
        scene.LoadNow(2);
        RunFrames(2);
        ragdoll = scene.Find<RagdollScript>();
        score = scene.Find<Score>();
        ball = scene.Find<BBall>();
    }
    /// Lifts the standing athlete until its right hand is at the front of the rim.
    void ReachTheRim() {
        // The whole body is moved by what separates the hand from the grip, one unit outside the
        // ring, so its pose stays as it is.
        const Vec3 grip = world::kRimCentre - kForward * (world::kRimRadius + 1);
        ragdoll->player->Translate(grip - scene.Find<IKRays>()->player.rHand->Position());
    }
    void DropBallThroughTheHoop() {
        ball->LetGo();
        ball->me->SetPosition(world::kRimCentre + kUp);
        RunSeconds(0.5f);
    }

    RagdollScript* ragdoll = nullptr;
    Score* score = nullptr;
    BBall* ball = nullptr;
};

TEST_F(HoopTest, ACrashTakesThePoseAndPushesAllButTheHelpers) {
    ragdoll->player->SetPose({0, 100, 0}, Euler(40, 100, 0));
    ragdoll->PlaceRagdoll(kForward);
    EXPECT_FALSE(ragdoll->player->IsActive());
    for (std::size_t i = 0; i < ragdoll->ragdollBones2List.size(); ++i) {
        EXPECT_LT(
            Distance(ragdoll->ragdollBones2List[i]->Position(), ragdoll->characterBones2List[i]->Position()),
            1e-3);
        EXPECT_TRUE(Approximately(ragdoll->ragdollBones2List[i]->Rotation(),
                                  ragdoll->characterBones2List[i]->Rotation()));
    }

    RunFrames();
    float momentum = 0;
    for (const RigidBody* body : ragdoll->rbs) {
        // The helpers are the bodies without a collider: they stay kinematic, while those with one
        // are let loose.
        EXPECT_EQ(body->IsKinematic(), body->Owner().Get<Collider>() == nullptr) << body->Owner().name;
        momentum += body->Velocity().z * body->Mass();
    }
    // The push is judged by its sum over the bodies, 13 * 75 = 975 along z, give or take 10.
    EXPECT_NEAR(momentum, 13 * 75, 10);

    ragdoll->Reset();
    RunFrames(5);
    EXPECT_EQ(ragdoll->me->Position(), (Vec3{0, 0, -350}));
    for (const RigidBody* body : ragdoll->rbs) EXPECT_TRUE(body->IsKinematic());
}

TEST_F(HoopTest, AHangBendsTheHoopAndAReleaseSpringsItBack) {
    ReachTheRim();
    ragdoll->PlaceRagdollRightHand();
    RunSeconds(6);
    EXPECT_GT(Angle(ragdoll->rimPivot->Rotation(), ragdoll->rimStartRot), 8);
    EXPECT_LT(Distance(ragdoll->rightHand->Position(), ball->scoreCheckCollider->Owner().Position()), 6);
    EXPECT_LT(Length(ragdoll->rightHand->LocalPosition()), 0.31) << "the hand came off its arm";
    // Between 9 and 12 units from hand to hips means that the body hangs below its hand.
    EXPECT_NEAR(ragdoll->rightHand->Position().y - ragdoll->hips->Position().y, 10.5, 1.5);

    // Read after the hang, so that only a creak from the release adds to it.
    const int creaks = scene.Find<Recorder>()->rimSoundInt;
    ball->ExplodeSafe();
    RunSeconds(9);
    EXPECT_LT(ragdoll->hips->Position().y, 6);
    EXPECT_TRUE(Approximately(ragdoll->goalArm->Rotation(), ragdoll->goalArmStartRot));
    EXPECT_TRUE(Approximately(ragdoll->rimPivot->Rotation(), ragdoll->rimStartRot));
    EXPECT_EQ(scene.Find<Recorder>()->rimSoundInt, creaks + 1);
}

TEST_F(HoopTest, OnlyTheHandThatHadTheBallCanLoseItsGrip) {
    ReachTheRim();
    scene.Find<IKRays>()->wasRight = true;
    ragdoll->PlaceRagdollBothHands();
    RunSeconds(3);
    EXPECT_TRUE(ragdoll->m_RFixedJoint);
    // A hard pull down and sideways on the whole body; the right hand is the one to let go because
    // `wasRight` was set before the grab.
    for (RigidBody* body : ragdoll->rbs) body->SetVelocity({-100, -300, 0});
    RunSeconds(1);
    EXPECT_FALSE(ragdoll->m_RFixedJoint);
    EXPECT_TRUE(ragdoll->m_LFixedJoint);
}

TEST_F(HoopTest, TheBoardBreaksSometimesAfterAHighJumpAndScoresOnce) {
    for (const float height : {53.0f, 54.0f}) {
        int broken = 0;
        for (int run = 0; run < 12; ++run) {
            // Each run starts on a reloaded court, so a board broken in the last run is whole
            // again.
            StartCourt();
            ReachTheRim();
            score->heightHolder = height;
            ragdoll->PlaceRagdollRightHand();
            RunFrames(30);
            if (!ragdoll->brokenBB->IsActive()) continue;
            ++broken;
            // Hiding the broken board and breaking it again must not add to the score, which is
            // still 750 after two breaks.
            ragdoll->brokenBB->SetActive(false);
            ragdoll->BreakBackboard();
            EXPECT_EQ(score->scoreCalc, 750);
            const auto shards = ragdoll->brokenBB->GetAllInChildren<RigidBody>();
            // Of 30 shards, more than 10 must be free to move.
            EXPECT_GT(std::ranges::count(shards, false, &RigidBody::IsKinematic), std::ssize(shards) / 3);
        }
        // At 54 the count must lie between 1 and 11, so 5 passes and both 0 and 12 fail.
        EXPECT_EQ(broken > 0 && broken<12, height> 53) << broken;
    }
}

TEST_F(HoopTest, TheBoardCrashesAnAthleteButOnlyRousesTheCrowdForARagdoll) {
    struct Listener {
        void Count() { ++count; }
        int count = 0;
    } crashes, cheers;
    BackBoardColl::StartRagdoll.Attach(&crashes, &Listener::Count);
    BackBoardColl::CrowdSound.Attach(&cheers, &Listener::Count);
    ragdoll->player->SetPosition(ragdoll->bB->Position() + Vec3{6, 0, -1});
    RunFrames();
    EXPECT_FALSE(ragdoll->player->IsActive());
    EXPECT_EQ(cheers.count, 0);

    // The ball is out of the way, so that only the ragdoll can reach the board.
    ball->me->SetPosition({0, 50, 0});
    // The athlete's own contact may have raised this, so it is zeroed before the ragdoll's turn.
    crashes.count = 0;
    RunFrames(10);
    EXPECT_GT(cheers.count, 0);
    EXPECT_EQ(crashes.count, 0);
    // The events are static and the listeners are locals, so a listener left attached would be
    // called after it is gone.
    BackBoardColl::StartRagdoll.Detach(&crashes, &Listener::Count);
    BackBoardColl::CrowdSound.Detach(&cheers, &Listener::Count);
}

TEST_F(HoopTest, ABasketCountsOnceAndItsBallExplodesOnTheThirdBounce) {
    DropBallThroughTheHoop();
    EXPECT_EQ(Score::dunkStreak, 1);
    // With the collider switched on again, a collider that is off cannot be what holds the streak
    // at 1.
    ball->scoreCheckCollider->SetEnabled(true);
    DropBallThroughTheHoop();
    EXPECT_EQ(Score::dunkStreak, 1);

    scene.Find<Recorder>()->StartRecording();
    RunSeconds(4);
    EXPECT_TRUE(ball->exploded);
    EXPECT_FALSE(ball->explodeSafe);
}

TEST_F(HoopTest, ABasketSeenInTheReplayCountsNothing) {
    // The run is recorded with the check switched off, so it is still unspent when the replay passes it.
    scene.Find<Recorder>()->StartRecording();
    ball->scoreCheckCollider->SetEnabled(false);
    DropBallThroughTheHoop();
    ball->scoreCheckCollider->SetEnabled(true);
    scene.Landmark("replayButton")->SetActive(true);
    scene.Find<InstantReplayButton>()->Touched();
    scene.Find<Recorder>()->PlayRecording();
    RunSeconds(1);
    // Shows that the replayed ball did pass the hoop, without which a streak of 0 would prove
    // nothing.
    EXPECT_LT(ball->ballVis->Position().y, world::kRimCentre.y - 5);
    EXPECT_EQ(Score::dunkStreak, 0);
}

TEST_F(HoopTest, TheTripZoneFellsOnlyARunnerAndTheBallFallsWithIt) {
    const Vec3 zone = scene.Find<TripZone>()->Owner().Position();
    ragdoll->player->SetPosition(WithY(zone, 10) - kForward * 6.0f);
    RunFrames();
    EXPECT_TRUE(ragdoll->player->IsActive());

    // A run to the point under the rim from behind the board crosses the zone first.
    StartCourt();
    ragdoll->player->SetPosition(WithY(zone, 10) + kForward * 20.0f);
    ragdoll->player->LookAt(WithY(world::kRimCentre, 10));
    scene.Find<RunOnCurve>()->StartRun();
    // The limit of 600 frames ends the loop if the athlete never falls.
    for (int frame = 0; frame < 600 && ragdoll->player->IsActive(); ++frame) RunFrames();
    EXPECT_GT(ragdoll->hips->Position().z, zone.z - 4) << "it ran through the zone";
    EXPECT_TRUE(scene.Find<TripZone>()->state->StateIs(game::GameState::running));
    RunSeconds(2);
    EXPECT_GT(ball->bounceCount, 0);
    EXPECT_LT(Distance(ball->ballVis->Position(), ball->me->Position()), 0.01);
}

}  // namespace
