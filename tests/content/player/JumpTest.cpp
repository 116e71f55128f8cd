/*
 * Plays whole jumps from the start button to the hang, over a table of streaks, distances, charges
 * and drawn lines, and then checks single parts of the flight. The curve, the landing target and
 * the halt at the rim are tested by changing the live components between scripted steps. The last
 * test has no jump at all: the run ends and the ball is left to itself.
 */
#include "PlayerTest.h"
#include "content/World.h"
#include "game/common/Bodies.h"

using namespace content;

namespace {

using Flight = PlayerTest;

struct PlainJump {
    int streak;
    // The press begins once the athlete is nearer to the rim than toRim, and charge is how many
    // seconds it is held.
    float toRim, charge;
    const char* line = "";
};

class PlainJumps : public PlayerTest, public testing::WithParamInterface<PlainJump> {};

TEST_P(PlainJumps, PutTheBallThroughTheRingAndHangFromIt) {
    const PlainJump& jump = GetParam();
    Start(jump.streak);
    Play(jump.line);
    Jump(jump.toRim, jump.charge);

    const Transform& ball = *Rays().ball.ballVis;
    std::optional<float> offCentre;
    Play(fmt::format("until hang == right within 15\nuntil streak == {} within 1", jump.streak + 1), [&] {
        // Takes one sample only, on the first call that finds the loose ball below the plane of
        // the rim.
        if (offCentre || !Scripts().bBall->BallStateIs(BBall::BallState::loose)) return;
        const Vec3 fromRim = ball.Position() - world::kRimCentre;
        if (fromRim.y < 0) offCentre = Length(WithY(fromRim, 0));
    });
    // The ball's centre may be off by the ring's radius less the ball's own, plus 0.3 of slack. If
    // the ball never came through, 100 stands in and the check fails.
    EXPECT_LT(offCentre.value_or(100), world::kRimRadius - world::kBallRadius + 0.3f);
    Play("expect points >= 300\nexpect tricks has \"Right-Hand\"");
}

const PlainJump kPlainJumps[]{
    {0, 200, 0.05f},
    {0, 60, 0.4f},
    {0, 24, 0.05f},
    {0, 36, 0.1f, "tap world:-75,0,42"},
    {0, 36, 0.1f, "tap world:15,0,30"},
    {25, 31, 0.05f, "tap @rim(-0.1,-0.45)"},
    {150, 31, 0.05f, "tap @rim(-0.1,-0.45)"},
    {12, 45, 0.25f},
    {24, 100, 0.4f},
    {25, 45, 0.05f},
    {100, 150, 0.4f},
    {200, 300, 0.05f},
    {200, 40, 0.4f},
};
// The index keeps names apart where streak and distance repeat: the two rows from 36 become
// Streak0From36_3 and Streak0From36_4. Distances have to be whole numbers, as GoogleTest accepts
// no dot in a name.
INSTANTIATE_TEST_SUITE_P(Flight, PlainJumps, testing::ValuesIn(kPlainJumps), [](const auto& info) {
    return fmt::format("Streak{}From{}_{}", info.param.streak, info.param.toRim, info.index);
});

TEST_F(Flight, TheChargeAndTheAssistShapeTheCurve) {
    struct Case {
        float power, speed, heightHelp;
        Vec3 mid;  ///< From the landing target.
        float rate;
    };
    const Case cases[]{
        {0, 0, 60, {0, 60, 0}, 0.248f},
        {1, 0, 60, {0, 76.5f, -11}, 0.2381f},
        {0, 301, 60, {0, 69.03f, 0}, 0.194f},
        {1, 0, 600, {0, 616.5f, -11}, 0.05f},
    };
    Start();
    MoveOnCurve& jump = *Scripts().moveOnCurve;
    // At exactly 100 units away, a shift of 0.11 toward the athlete is the -11 in the table.
    Athlete().SetPosition(jump.ender->Position() - kForward * 100.0f);
    for (const Case& c : cases) {
        jump.power = c.power;
        jump.speed = c.speed;
        jump.heightHelp = c.heightHelp;
        jump.TossHeight();
        EXPECT_LT(Distance(jump.mid->Position() - jump.ender->Position(), c.mid), 0.01f);
        EXPECT_NEAR(jump.moveSpeed, c.rate, 1e-4f);
    }
}

TEST_F(Flight, TheLandingTargetBacksAwayFromTheHoop) {
    Start();
    Jump();
    Transform& target = *Scripts().moveOnCurve->endTarget;
    const float height = target.Position().y;
    // Places the target in line with the rim's centre at its old height, so that any distance in z
    // at the end comes from the flight.
    target.SetPosition(WithY(world::kRimCentre, height));
    Play("until athlete == hidden within 6");
    EXPECT_LT(target.Position().z, world::kRimCentre.z - 2);
    EXPECT_EQ(target.Position().y, height);
}

TEST_F(Flight, AHandThatBrushesTheRimHaltsItOnlyForAMoment) {
    Start();
    Jump();
    Play("wait 0.5");
    // Sets the state without a hang, as a brush would; the athlete must stand still for 0.05 s and
    // then fly on to a proper hang.
    Scripts().state->SetCurrentState(GameState::onRim);
    const Vec3 halted = Athlete().Position();
    Play("wait 0.05");
    EXPECT_EQ(Athlete().Position(), halted);
    Play("until hang == right within 5");
}

TEST_F(Flight, ABallThatStopsBouncingGoesOffByItselfAndCostsOnePoint) {
    Start(5);
    Play("tap @startButton\nuntil bounces == 1 within 10");
    // Freezing stops further bounces, so the count stays at 1 while the wait for the blast runs.
    Freeze(*Scripts().bBall->rb);
    Play("wait 2\nexpect exploded == 0\nuntil exploded == 1 within 1.1\nwait 18");
    Play("expect streak == 4\nexpect bounces == 1\nexpect recorder != paused");
}

}  // namespace
