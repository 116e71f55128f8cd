/*
 * Checks rules that mostly apply on or near the floor: foot sounds, counted turns, lines drawn
 * during the run, the ways a ball ends, and the drag of a foot. The tests mix scripted touches
 * with direct calls such as StartRun, StartRagdoll and RunJumpCurve, which bring about a moment
 * without playing up to it. StartCourt has to run before the pointers are used.
 */
#include "RulesTest.h"
#include "engine/physics/Physics.h"
#include "game/common/Bodies.h"
#include "game/impacts/Score.h"
#include "game/player/MovementLine.h"
#include "game/player/RunOnCurve.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

TEST_F(RulesTest, FeetSoundInTheRunButNotAtTheLoad) {
    StartCourt();
    Play("wait 2");
    EXPECT_EQ(jump->recorder->footSoundInt, 0);
    Play("tap @startButton\nwait 2.5");
    EXPECT_GT(jump->recorder->footSoundInt, 2);
}

TEST_F(RulesTest, TurnsCountFromAQuarterTurnAheadAndOnlyWhileChecked) {
    StartCourt();
    const auto turn = [&](Vec3 axis, int degrees) {
        // Turns in steps of 10 degrees with a frame after each, since a whole turn made at once
        // would leave the athlete facing as before.
        for (int i = 0; i < degrees / 10; ++i) {
            state->me->Rotate(axis, 10);
            driver.RunFrames();
        }
        return state->score->dunkName;
    };
    EXPECT_EQ(turn(kUp, 260), "");
    // The first turn needs only about 270 degrees: 260 is too little and 280 is enough. The turn
    // back has no such lead, as 350 is too little and 370 is enough.
    EXPECT_EQ(turn(kUp, 20), " Clockwise 360");
    EXPECT_EQ(turn(-kUp, 350), " Clockwise 360");
    EXPECT_EQ(turn(-kUp, 20), " Clockwise 360, Counterclockwise 360");
    state->check = false;
    EXPECT_EQ(turn(kUp, 720), " Clockwise 360, Counterclockwise 360");
}

TEST_F(RulesTest, LinesDrawnInTheRunTakeOverInTurnAndStillLeadToTheHoop) {
    StartCourt(50);
    MovementLine& line = *rays->scripts.moveline;
    const RunOnCurve& run = *jump->runOnCurve;
    const auto tapAhead = [&](float side) {
        const Vec3 at = state->me->Position() + Vec3{side, 0, 25};
        Play(fmt::format("tap world:{},0,{}", at.x, at.z));
    };
    tapAhead(5);
    // The start button would put the drawing away.
    jump->runOnCurve->StartRun();
    Play("wait 0.6");
    EXPECT_TRUE(run.firstLine || run.wasFirstLine);

    tapAhead(-8);
    // The two line flags take turns: the second tap sets secondLine, and the third comes back to
    // firstLine.
    EXPECT_TRUE(run.secondLine);
    EXPECT_TRUE(line.StateIs(LineState::line1));
    tapAhead(8);
    EXPECT_TRUE(run.firstLine);
    Play("until athlete == hidden within 10\nexpect toRim < 12");
}

TEST_F(RulesTest, AMissCostsOnePointAndABallAtRestExplodesWithoutAReplay) {
    StartCourt(5);
    jump->recorder->StartRecording();
    rays->StartRagdoll();
    Play("until bounces == 1 within 3");
    // Held still after its first bounce, the ball counts as at rest. It must last 2 s, then
    // explode within 1.2 s, and the 18 s after that must not take a second point from the 4 left
    // of 5.
    Freeze(*ball->rb);
    Play(R"(expect streak == 4
            wait 2
            expect exploded == 0
            until exploded == 1 within 1.2
            wait 18
            expect streak == 4
            expect recorder != paused)");
    EXPECT_TRUE(ball->explodeSafe);
}

TEST_F(RulesTest, ABallPushedThroughTheFloorExplodesOnce) {
    StartCourt();
    state->me->Translate(-kUp * 30.0f);
    Play("wait 0.2\nexpect athlete == hidden\nexpect exploded == 1");
    EXPECT_EQ(ball->ballVis->Position(), (Vec3{0, -100, 0}));
    EXPECT_EQ(jump->recorder->explosionSoundInt, 1);
}

TEST_F(RulesTest, ADraggedFootFollowsTheFingerAndATakeOffEndsTheDrag) {
    StartCourt();
    Transform& handle = *rays->handles.rFootHandle;
    scene.SetLandmark("foot", handle);
    const float rest = handle.Position().y;
    Play("down 1 @foot\nmove 1 @foot(0,0.05) over 0.3");
    ASSERT_TRUE(rays->handleHit);
    EXPECT_GT(rays->handle->Position().y, rest + 1);

    // The finger is still down here, so the take-off itself has to end the drag; the move that
    // follows must not pull the foot away from the body.
    jump->RunJumpCurve();
    Play("move 1 0.2,0.2 over 0.4");
    EXPECT_FALSE(rays->handleHit);
    EXPECT_LT(Distance(handle.Position(), state->me->Position()), 12);
    Play("up 1\ndown 1 0.1,0.5\nexpect errors == 0");
    EXPECT_TRUE(rays->playerHit);
}

}  // namespace
}  // namespace game
