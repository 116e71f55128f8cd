/*
 * Checks the rules of the flight by setting fields of the live components and calling single
 * methods on them, or by playing a script of touches and reading the outcome. StartCourt has to
 * come first in each test, as it fills the pointers the tests work through. Tests of the flight
 * itself then call RunAndTakeOff, which returns with the athlete in the air; the others work on
 * the athlete before the run.
 */
#include "RulesTest.h"
#include "engine/animation/Animator.h"
#include "game/impacts/Score.h"
#include "game/player/HandZones.h"
#include "game/player/PlayerAnims.h"

namespace game {
namespace {

using BallState = BBall::BallState;

TEST_F(RulesTest, TheChargeRaisesAndAdvancesTheCurveAndTheAssistSlowsIt) {
    StartCourt();
    const Vec3 end = jump->ender->Position();
    const Vec3 toAthlete = jump->me->Position() - end;
    // Offsets count from the landing target. A power of 1 adds 16.5 to the assist's 60 and shifts
    // the middle of the curve 0.11 of the way to the athlete; a speed of 301 adds 9.03 and shifts
    // nothing.
    const struct {
        float power, speed, help;
        float shareToAthlete, lift, rate;
    } kJumps[]{
        {0, 0, 60, 0, 60, 0.248f},
        {1, 0, 60, 0.11f, 76.5f, 0.2381f},
        {0, 301, 60, 0, 69.03f, 0.194f},
        {0, 0, 600, 0, 600, 0.05f},
    };
    for (const auto& row : kJumps) {
        jump->power = row.power;
        jump->speed = row.speed;
        jump->heightHelp = row.help;
        jump->TossHeight();
        EXPECT_LT(Distance(jump->mid->Position(), end + toAthlete * row.shareToAthlete + kUp * row.lift),
                  0.01);
        EXPECT_NEAR(jump->moveSpeed, row.rate, 1e-4);
    }
}

TEST_F(RulesTest, AFlightThatNothingEndsFinishesInTheBlast) {
    StartCourt(3);
    RunAndTakeOff();
    // At x = -70 the target is well to the side of the hoop, so no hang can end the flight and the
    // blast has to come before the first bounce.
    jump->endTarget->SetPosition({-70, 20, 0});
    Play("until athlete == hidden within 6\nexpect exploded == 1\nexpect bounces == 0\nexpect hang == none");
    EXPECT_FALSE(jump->toss);
}

TEST_F(RulesTest, ThePoseTakesOnTheBodyAndShoulderLayers) {
    StartCourt();
    RunAndTakeOff();
    Play("wait 1.5");
    EXPECT_GT(jump->anim->GetLayerWeight(animLayers::kBody), 0.4);
    EXPECT_GT(jump->anim->GetLayerWeight(animLayers::kRightShoulder), 0);
}

TEST_F(RulesTest, ASwipeInMidTrickIsPlayedNextAndOnlyOnce) {
    StartCourt(30);
    RunAndTakeOff();
    // The second press comes 0.3 s after the first release, without a wait for inTrick to clear,
    // so it has to be kept until the running trick is over.
    Play(R"(press 1 @athlete(0,0.25)
            release 1
            wait 0.3
            press 1 @athlete(0,-0.15)
            release 1
            until hang != none within 8)");
    EXPECT_EQ(state->score->tricksCompleted.size(), 3) << state->score->dunkName;
    EXPECT_NE(state->score->tricksCompleted[0], state->score->tricksCompleted[1]);
}

TEST_F(RulesTest, TheBallChangesHandsByZoneAndALowPassPaysMore) {
    StartCourt();
    const IKRays::Ball defaults;
    // The struct's own defaults go back in, so the points below are measured against them and not
    // against what the court has set.
    rays->ball.damper = defaults.damper;
    rays->ball.damperAboveHead = defaults.damperAboveHead;
    rays->ball.damperBehindBack = defaults.damperBehindBack;
    rays->ballTouch = true;
    // Neighbouring rows lie on either side of a limit: x = -0.41 passes nothing and -0.43 does,
    // and the point that pays 35 at 50 from the rim pays nothing at 35.
    const struct {
        const char* what;
        Vec3 point;
        float rimDistance, points;
    } kPasses[]{
        {"not far enough", {-0.41f, 0, 0.5f}, 50, 0},    {"low in front", {-0.43f, 0, 0.5f}, 50, 35},
        {"chest high", {-0.43f, 0.3f, 0.5f}, 50, 10},    {"over the head", {-0.26f, 0.5f, 0}, 50, 10},
        {"behind the back", {-0.16f, 0, -0.4f}, 50, 10}, {"behind the neck", {-0.16f, 0.3f, -0.4f}, 50, 0},
        {"too near the rim", {-0.43f, 0, 0.5f}, 35, 0},
    };
    for (const auto& pass : kPasses) {
        ball->SetCurrentBallState(BallState::rightHand);
        rays->lHandOnce = true;
        rays->ball.relativePoint = pass.point;
        rays->rimDistance = pass.rimDistance;
        state->score->scoreCalc = 0;
        rays->SwitchCheck();
        // The repeated check must add nothing; a pass paid twice would give 70 instead of 35.
        rays->SwitchCheck();
        EXPECT_EQ(state->score->scoreCalc, pass.points) << pass.what;
        EXPECT_EQ(ball->BallStateIs(BallState::leftHand), pass.points > 0) << pass.what;
    }
}

TEST_F(RulesTest, APlacedBallStaysWithinReachAndOutOfTheBody) {
    StartCourt();
    Transform& logical = *rays->ball.ball;
    // Fifty units to the side is out of reach, so the result is pulled in to 6 from the arm's
    // origin.
    logical.SetPosition(rays->ArmRayOriginB + kRight * 50.0f);
    EXPECT_NEAR(Distance(rays->BallPositioning(Hands::both), rays->ArmRayOriginB), 6, 0.1);
    // One unit ahead of the chest is too close, so the ball is pushed out in the same direction to
    // 6.
    logical.SetPosition(rays->chestBonePosition + kForward);
    EXPECT_LT(Distance(rays->BallPositioning(Hands::right), rays->chestBonePosition + kForward * 6.0f), 0.01);

    // A single placement, with the pointer far to the right and below the hips.
    Play("press 2 0.95,0.05");
    rays->rimDistance = 50;
    rays->ball.ballDistance = 7;
    rays->BallSet();
    Play("wait 0.3");
    EXPECT_NEAR(Distance(logical.Position(), rays->ArmRayOriginR), 7, 1.5);
    EXPECT_GE(logical.LocalPosition().y, 0);
}

}  // namespace
}  // namespace game
