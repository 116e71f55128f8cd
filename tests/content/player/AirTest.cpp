/*
 * Plays swipes and drags in the air and checks which trick each one starts, which hand ends up
 * with the ball and what a pass is worth. Two helpers carry most of it: PlayEveryRow makes one
 * jump for each swipe in a table, and DragAcrossAndBack watches the ball throughout a single long
 * drag. Both run once for each camera. The smoothness checks measure the ball in the space of the
 * body, so that the flight itself does not count as movement.
 */
#include "PlayerTest.h"
#include "content/World.h"

using namespace content;

namespace {

using BallState = BBall::BallState;

class Air : public PlayerTest {
protected:
    /// With the right mouse button; the points are shares of the screen from the athlete.
    void Swipe(Vec2 from, Vec2 to) {
        // Where both points are equal, the finger stays in place for 0.1 s and lifts; the table
        // below gives such a press a trick of its own.
        Play(fmt::format("press 1 @athlete({},{})\nmove mouse @athlete({},{}) over 0.1\nrelease 1", from.x,
                         from.y, to.x, to.y));
    }
    void FinishTrick() { Play("until inTrick == 0 within 1.5"); }
    std::size_t TrickCount() { return Scripts().score->tricksCompleted.size(); }

    /// Two tricks fit into the very first jump, so a left-handed row can start with the hand switch.
    void PlayEveryRow(bool leftHanded) {
        struct Row {
            Vec2 from, to;
            int right, left;
        };
        // The last two numbers are the tricks expected with the ball in the right and in the left
        // hand: from (0.2, 0) to (-0.1, 0) gives 6 from the right and 27 from the left.
        const Row rows[]{
            {{0.2f, 0}, {-0.1f, 0}, 6, 27},        {{0.2f, 0}, {0.2f, 0}, 34, 1},
            {{0.14f, 0}, {0.36f, 0}, 35, 4},       {{-0.2f, 0}, {-0.2f, 0}, 1, 33},
            {{-0.2f, 0}, {0.1f, 0}, 27, 6},        {{-0.14f, 0}, {-0.34f, 0}, 3, 35},
            {{0, 0.2f}, {-0.25f, 0.2f}, 6, 30},    {{0, 0.2f}, {0.25f, 0.2f}, 31, 27},
            {{0, 0.15f}, {0, 0.38f}, 11, 11},      {{0, 0.2f}, {0, 0.2f}, 16, 16},
            {{0, 0.2f}, {0, -0.1f}, 22, 22},       {{0, -0.15f}, {-0.25f, -0.15f}, 7, 26},
            {{0, -0.15f}, {0.25f, -0.15f}, 26, 5}, {{0, -0.1f}, {0, -0.3f}, 24, 24},
            {{0, -0.15f}, {0, 0.15f}, 30, 23},     {{0, -0.15f}, {0, -0.15f}, 28, 28},
        };
        // The hand also picks the camera, so the two tests together cover both views.
        Start(0, leftHanded ? kMainCamera : kSideCamera);
        for (const Row& row : rows) {
            const int expected = leftHanded ? row.left : row.right;
            SCOPED_TRACE(expected);
            Jump();
            if (leftHanded) {
                // Held at -0.2, the finger starts trick 1 of the table, which brings the ball to
                // the left hand. It has to finish first, or the row's swipe would fall into it.
                Swipe({-0.2f, 0}, {-0.2f, 0});
                Play("until ball == leftHand within 1");
                FinishTrick();
            }
            // Counted after the hand switch, so that only the row's own trick can raise it by one.
            const std::size_t before = TrickCount();
            Swipe(row.from, row.to);
            EXPECT_EQ(Rays().trickNum, expected);
            FinishTrick();
            Play("wait 0.1");
            EXPECT_EQ(TrickCount(), before + 1);
            Play("until hang != none within 4\nuntil streak == 1 within 1");
            // These counters are static and would carry over to the next row, which again waits
            // for a streak of 1.
            Score::dunkStreak = Score::dunksInARow = 0;
            Restart();
        }
    }

    void DragAcrossAndBack(Camera camera) {
        Start(100, camera);
        Jump(80);
        std::vector<BallState> hands{BallState::rightHand};
        const Transform& ball = *Rays().ball.ballVis;
        const Transform& chest = *Rays().chestBone;
        Play("wait 0.5\ndown 1 @ball\nwait 0.1");
        Vec3 last = chest.InverseTransformPoint(ball.Position());
        Play(
            "move 1 @athlete(0.2,0.05) over 0.3\nmove 1 @athlete(-0.22,0.05) over 0.9\nwait 0.2\n"
            "move 1 @athlete(0.22,0.05) over 0.9\nwait 0.3\nup 1",
            [&] {
                const BallState now = Scripts().bBall->currentBallState;
                // Only changes are recorded, so a hand that keeps the ball for many frames appears
                // once.
                if (now != hands.back()) hands.push_back(now);
                const Vec3 fromChest = chest.InverseTransformPoint(ball.Position());
                EXPECT_GT(Length(WithY(fromChest, 0)), 0.27f) << "the ball is in the torso";
                // The exchange stores the new position and hands back the old one, which makes
                // this the step since the last call.
                EXPECT_LT(Distance(std::exchange(last, fromChest), fromChest), 0.3f) << "the ball jumps";
            });
        using enum BallState;
        EXPECT_EQ(hands, (std::vector{rightHand, bothHands, leftHand, bothHands, rightHand}));
        // The drag makes two passes worth 10 or 35 each, and the moment with both hands pays
        // nothing: 10 + 10, 10 + 35 or 35 + 35.
        const float points = Scripts().score->scoreCalc;
        EXPECT_TRUE(points == 20 || points == 45 || points == 70) << points;
    }
};

TEST_F(Air, EverySwipePlaysItsTrickOnceWithTheRightHand) {
    PlayEveryRow(false);
}

TEST_F(Air, EverySwipePlaysItsTrickOnceWithTheLeftHand) {
    PlayEveryRow(true);
}

TEST_F(Air, ADragPassesTheBallFromHandToHandInTheSideView) {
    DragAcrossAndBack(kSideCamera);
}

TEST_F(Air, ADragPassesTheBallFromHandToHandInTheMainView) {
    DragAcrossAndBack(kMainCamera);
}

TEST_F(Air, ATrickAfterADragTakesTheBallFromWhereTheDragLeftIt) {
    Start(100);
    Jump(80);
    Play("wait 0.3\ndown 1 @ball\nmove 1 @athlete(0.25,-0.1) over 0.4\nwait 0.2\nup 1\nwait 0.3");
    const Transform& ball = *Rays().ball.ballVis;
    Vec3 last = Athlete().InverseTransformPoint(ball.Position());
    float largestStep = 0;
    // The swipe ends at (0.2, 0), where the table has trick 34 for the right hand; the callback
    // keeps the largest step of the ball while the trick takes over from the drag.
    Play("press 1 @athlete(0.2,0.2)\nmove mouse @athlete(0.2,0) over 0.05\nrelease 1\nwait 0.3", [&] {
        const Vec3 now = Athlete().InverseTransformPoint(ball.Position());
        largestStep = std::max(largestStep, Distance(std::exchange(last, now), now));
    });
    EXPECT_EQ(Rays().trickNum, 34);
    EXPECT_LT(largestStep, 0.5f) << "the ball jumps to the clip";
}

TEST_F(Air, APassLowInFrontIsWorthMore) {
    Start();
    // Returns only what this call adds to the points. The hand stays as the call leaves it, so the
    // order of the checks below matters.
    const auto pass = [&](void (IKRays::*take)(), Vec3 at) {
        const float before = Scripts().score->scoreCalc;
        Rays().ball.relativePoint = at;
        (Rays().*take)();
        return Scripts().score->scoreCalc - before;
    };
    EXPECT_EQ(pass(&IKRays::Lhand, {-0.5f, 0.1f, 0}), 35);
    // The ball is in the left hand already, so the same call pays nothing.
    EXPECT_EQ(pass(&IKRays::Lhand, {-0.5f, 0.1f, 0}), 0);
    EXPECT_EQ(pass(&IKRays::Rhand, {0.5f, 0.3f, 0}), 10);
    EXPECT_EQ(pass(&IKRays::BothHands, {}), 0);
    // As low as the first pass, but behind the body at z = -0.2, so it pays 10 and not 35.
    EXPECT_EQ(pass(&IKRays::Lhand, {-0.5f, 0.1f, -0.2f}), 10);
}

}  // namespace
