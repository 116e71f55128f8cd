/*
 * Plays the athlete's clips and checks them by numbers, frame by frame: feet that stay put, joints
 * that do not snap, a ball that stays clear of the body. The tests set animator parameters, the
 * clips answer with events, and the bindings made in the fixture turn those into `ball`, `events`
 * and `reported`. `ball` names whichever transform holds the ball, so later choices of hand and
 * trick follow from it.
 */
#include "content/athlete/Motion.h"

#include <gmock/gmock.h>

#include <set>

#include "content/athlete/SlamCue.h"
#include "content/athlete/clips/Clips.h"
#include "engine/animation/Animator.h"
#include "support/GameTest.h"

using namespace content;
using testing::ElementsAre;

namespace {

/// The athlete with a ball that obeys the clips' events, and nothing else of the game.
class MotionTest : public GameTest {
protected:
    MotionTest() {
        for (const char* name : {"StartRunFromAnim", "RunJumpCurve"})
            animator.BindEvent(name, [this, name] { events.push_back(name); });
        for (const char* name : {"StartRightBallTouch", "StartBothBallTouchRight"})
            animator.BindEvent(name, [this] { PutBall(motion.rightBallMark); });
        for (const char* name : {"StartLeftBallTouch", "StartBothBallTouchLeft"})
            animator.BindEvent(name, [this] { PutBall(motion.leftBallMark); });
        animator.BindEvent("TrickReset", [this](int number) {
            reported.push_back(number);
            animator.SetBool("runTrickLeft", false);
            animator.SetBool("runTrickRight", false);
        });
    }

    // Nothing is moved here: the ball only changes the mark it follows, so both marks must be
    // within 0.5 of each other at the touch.
    void PutBall(Transform* holder) {
        EXPECT_LT(Distance(ball->Position(), holder->Position()), 0.5f)
            << "the ball jumps in " << animator.StateName();
        ball = holder;
    }

    /// Runs frames, and checks that the ball stays out of the body and that no joint jumps.
    void Watch(float seconds) {
        float nearest = 100;

        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            std::array<Quat, kBoneCount> before;
            for (int i = 0; i < kBoneCount; ++i) before[i] = athlete.bones[i]->LocalRotation();
            RunFrames();
            for (int i = 0; i < kBoneCount; ++i) {
                EXPECT_LT(Angle(before[i], athlete.bones[i]->LocalRotation()), 27)
                    << athlete.bones[i]->name << " snaps in frame " << frame << " of "
                    << animator.StateName();
            }
            for (Bone bone :
                 {Bone::hips, Bone::spine, Bone::chest, Bone::brows, Bone::leftLeg, Bone::rightLeg})
                nearest = std::min(nearest, Distance(ball->Position(), athlete[bone].Position()));
        }
        EXPECT_GT(nearest, 1.9f);
    }

    // The watch must outlast the trick, because callers read `ball` and `reported` straight
    // afterwards.
    void PlayTrick(int selector) {
        animator.SetInt("trickNumber", selector);
        animator.SetBool(ball == motion.leftBallMark ? "runTrickLeft" : "runTrickRight", true);
        Watch(1.6f);
    }

    // Order matters here: members are built from top to bottom, so the skeleton must come before
    // the motion, and the motion before the animator and the ball that are read from it.
    Skeleton athlete = BuildSkeleton(scene, "Character", {0, 10, 0});
    Motion motion = BuildMotion(athlete);
    Animator& animator = *motion.animator;
    Transform* ball = motion.ballBone;
    std::vector<std::string> events;
    std::vector<int> reported;
};

TEST_F(MotionTest, TheRunCoversThirtyUnitsASecondOnFeetThatDoNotSlide) {
    Watch(7);
    EXPECT_EQ(athlete.root->Position(), Vec3(0, 10, 0));
    animator.SetBool("startRun", true);
    Watch(1);

    const float startZ = athlete.root->Position().z;
    const Transform& toes = athlete[Bone::leftToes];
    int planted = 0;
    for (int frame = 0; frame < 120; ++frame) {
        animator.SetBool("startJumpPrep", frame > 60);
        const Vec3 before = toes.Position();
        RunFrames();
        // A frame counts as planted only if the toes are at or below 0.31 both before and after
        // it. The root moves 30 / 60 = 0.5 in that frame, so a foot carried along with the body
        // would break the 0.08 limit.
        if (std::max(before.y, toes.Position().y) > 0.31f) continue;
        ++planted;
        EXPECT_LT(Distance(before, toes.Position()), 0.08f) << frame;
    }
    EXPECT_GT(planted, 30);
    EXPECT_NEAR(athlete.root->Position().z - startZ, 60, 0.1f);
    EXPECT_THAT(events, ElementsAre("StartRunFromAnim"));
}

TEST_F(MotionTest, AJumpAtAnyMomentTakesOffOnceWithTheBallInTheRightHand) {
    // Thirty moments, from 0 to 87 frames into the run; at 0 the run is never started, so that
    // jump begins from standing.
    for (int wait = 0; wait < 90; wait += 3) {
        SCOPED_TRACE(wait);
        animator.Rebind();
        ball = motion.ballBone;
        animator.SetBool("startRun", wait > 0);
        animator.SetInt("dunkNumber", wait % kDunkPoseCount);
        RunFrames(wait + 1);
        // Drops the run's own event, so that the list below holds the jump's alone.
        events.clear();

        animator.SetBool("startJumpPrep", true);
        animator.SetBool("pose", true);
        RunSeconds(0.4f);
        const Vec3 inFlight = athlete.root->Position();
        Watch(1);
        EXPECT_THAT(events, ElementsAre("RunJumpCurve"));
        EXPECT_EQ(ball, motion.rightBallMark);
        EXPECT_EQ(athlete.root->Position(), inFlight);
        EXPECT_THAT(animator.StateName(),
                    testing::StartsWith("pose " + std::to_string(wait % kDunkPoseCount)));
    }
}

TEST_F(MotionTest, AFallTowardsTheRimWindsUpAndBringsTheBallOverInTheHandThatHasIt) {
    auto& cue = athlete.root->Add<SlamCue>();
    cue.animator = &animator;
    cue.rim = &scene.Create("rim", {0, 31, 7});
    athlete.root->SetPosition({0, 57, 0});
    animator.SetBool("pose", true);
    RunSeconds(1.5f);
    animator.SetBool("rightArmRelease", true);
    RunSeconds(0.3f);
    ball = motion.leftBallMark;

    float farthestBack = 0;
    // Half a unit a frame brings the root from 57 to 27 in 60 frames, past the rim at 31.
    while (athlete.root->Position().y > 27) {
        athlete.root->Translate({0, -0.5f, 0});
        RunFrames();
        farthestBack = std::min(farthestBack, ball->Position().z);
    }
    RunFrames(5);
    EXPECT_LT(farthestBack, -5);
    EXPECT_LT(Distance(ball->Position(), cue.rim->Position()), 4.5f);
}

TEST_F(MotionTest, EverySelectorPlaysItsOwnCleanTrickForEitherHand) {
    animator.SetBool("pose", true);
    RunSeconds(1.5f);
    std::set<std::string> names;
    for (int selector : {0,  1,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 15,
                         16, 17, 22, 23, 24, 26, 27, 28, 30, 31, 33, 34, 35}) {
        for (Transform* hand : {motion.rightBallMark, motion.leftBallMark}) {
            SCOPED_TRACE(hand->name + " " + std::to_string(selector));
            animator.SetInt("dunkNumber", selector % kDunkPoseCount);
            // Trick 1 is used to pass the ball to the other hand; its report is cleared before the
            // trick under test.
            if (ball != hand) PlayTrick(1);
            ASSERT_EQ(ball, hand);
            reported.clear();
            PlayTrick(selector);
            ASSERT_EQ(reported.size(), 1u);
            // Selectors above 31 may report another number than their own, and the clip is then
            // looked up by the reported one.
            EXPECT_TRUE(selector > 31 || reported[0] == selector);
            EXPECT_THAT(animator.StateName(),
                        testing::EndsWith(ball == motion.leftBallMark ? "Left" : "Right"));
        }
        // `reported` still holds the left hand's run, the last of the two. A selector that shares
        // a clip with an earlier one fails the insert.
        EXPECT_TRUE(names.insert(TrickClipNames().at(reported[0])).second) << selector;
    }
}

}  // namespace
