#include "PlayerTest.h"
#include "content/World.h"
#include "content/arena/Layout.h"
#include "engine/render/LineRenderer.h"

using namespace content;

namespace {

using RunUp = PlayerTest;

// The rim line carries on past a drawn line's end by a lead that grows with the line's length, up to a length
// of 200; a run that is not cut short by a jump ends by itself at the point under the rim, or falls in the
// zone under the board when the rim line brings it round from behind, or at the wall when it swings as far.
TEST_F(RunUp, EveryKindOfLineLeadsOverTheFloorToTheHoop) {
    constexpr const char* kCurve =
        "down 1 world:-30,0,-62\nmove 1 world:-70,0,-30 over 0.3\nmove 1 world:-45,0,10 over 0.3\nup 1";
    struct Case {
        const char* name;
        const char* drawing;
        Vec3 passes;
        const char* ending;  ///< The state it is left in: the run's own end leaves it grounded.
        float toRim;
    };
    const Case cases[]{
        {"no line", "", {-23, 0, -10}, "grounded", 3},
        {"at the feet", "tap world:-26.91,0,-70", {-23, 0, -10}, "grounded", 3},
        {"a tap toward the hoop", "tap world:-20,0,0", {-20, 0, 20}, "grounded", 3},
        {"backwards", "tap world:-33,0,-80", {-33, 0, -80}, "grounded", 3},
        {"a long tap line", "tap world:-60,0,-30", {-133, 0, 80}, "running", 20},
        {"a curve", kCurve, {-53, 0, -20}, "running", 20},
        {"a tap to the side", "tap world:10,0,-20", {101, 0, 111}, "running", 200},
    };
    Start();
    for (const Case& line : cases) {
        SCOPED_TRACE(line.name);
        Play(line.drawing);
        float nearest = 1000;
        Play("tap @startButton\nuntil athlete == hidden within 20", [&] {
            const Vec3 at = Athlete().Position();
            nearest = std::min(nearest, Distance(WithY(at, 0), line.passes));
            ASSERT_TRUE(at.x > layout::kFloorMinX && at.x < layout::kFloorMaxX && at.z < layout::kFloorMaxZ);
            ASSERT_NEAR(at.y, 10, 0.01);
        });
        EXPECT_LT(nearest, 5);
        Play(fmt::format("expect state == {}\nexpect toRim < {}\nexpect ball == loose\nexpect hang == none",
                         line.ending, line.toRim));
        Restart();
    }
}

TEST_F(RunUp, TheRimLineIsShownOnceTheRunIsOnIt) {
    Start();
    const MovementLineToRim& toRim = *Scripts().runOnCurve->moveLineToRim;
    const LineRenderer& line = *toRim.lineRenderer;
    const auto shown = [&] { return line.IsEnabled() && line.Owner().IsActive(); };
    Play("tap world:-20,0,0\ntap @startButton\nuntil state == running within 2");
    ASSERT_FALSE(Scripts().runOnCurve->rimLine);
    EXPECT_FALSE(shown() && Distance(line.Positions().front(), line.Positions().back()) > 0);

    Play("until toRim < 50 within 4");
    ASSERT_TRUE(Scripts().runOnCurve->rimLine);
    EXPECT_TRUE(shown());
    ASSERT_EQ(line.VertexCount(), toRim.numberOfPoints);
    EXPECT_LT(Distance(line.Positions().front(), Vec3{-20, 0, 0}), 3);
    EXPECT_EQ(line.Positions().back(), WithY(world::kRimCentre, 0));
}

TEST_F(RunUp, ALineDrawnWhileRunningTakesOver) {
    Start();
    Play("tap world:-20,0,0\ntap @startButton\nuntil z.athlete > -55 within 3");
    MovementLine& line = *Scripts().moveline;
    line.Owner().Parent()->SetActive(true);
    Scripts().moveOnCurve->SetEnabled(false);

    Play("tap world:-60,0,-10");
    EXPECT_TRUE(Scripts().runOnCurve->secondLine);
    EXPECT_TRUE(line.StateIs(LineState::line1));
    Play("until x.athlete < -55 within 3\nuntil athlete == hidden within 20\nexpect toRim < 20");
}

TEST_F(RunUp, FramesThatTakeNoTimeChangeNothing) {
    const auto pause = [&] {
        SetTimeScale(0);
        Play("wait 0.05");
        const Vec3 before = Athlete().Position();
        const float t = Scripts().runOnCurve->trvlSpeed2;
        Play("move 1 0.3,0.7 over 0.2\nmove 1 0.5,0.5 over 0.2\nwait 0.05");
        EXPECT_EQ(Athlete().Position(), before);
        EXPECT_EQ(Scripts().runOnCurve->trvlSpeed2, t);
        SetTimeScale(1.2f);
    };
    Start();
    Play("tap @startButton\nuntil toRim < 80 within 4\ndown 1 0.5,0.5\nwait 0.2");
    pause();
    Play("wait 0.1\nup 1\nuntil state == jumpingUp within 1\nwait 0.3\ndown 1 0.5,0.5\nwait 0.1");
    pause();
    Play("up 1\nuntil hang == right within 5");
}

TEST_F(RunUp, ADraggedLimbFollowsTheFingerUntilTheTakeOffTakesIt) {
    Start(0, kMainCamera);
    Transform& hand = *Rays().player.lHand;
    scene.SetLandmark("hand", hand);
    Scripts().moveOnCurve->myMask = 0;  // The body behind the hand would arm the jump.

    const float restingHeight = hand.Position().y;
    Play("down 1 @hand\nmove 1 @athlete(-0.05,0.2) over 0.3\nwait 0.2");
    EXPECT_GT(hand.Position().y, restingHeight + 4);

    Scripts().moveOnCurve->RunJumpCurve();
    Play("move 1 0.2,0.2 over 0.3\nup 1");
    EXPECT_LT(Distance(Rays().handles.lHandHandle->Position(), hand.Position()), 2);

    Play("down 1 @ball\nwait 0.1");
    ASSERT_FALSE(Rays().runBallGrab);
    Rays().Antic();
    Play("wait 0.1");
    EXPECT_TRUE(Rays().runBallGrab);
    Play("up 1\ndown 1 @ball\nwait 0.1");
    EXPECT_FALSE(Rays().runBallGrab);
}

}  // namespace
