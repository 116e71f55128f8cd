#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace input;

class InputTest : public EngineTest {
protected:
    InputDevice& device = app.input;
};

TEST_F(InputTest, FingersCountAsButtonsAndPutNoJumpIntoTheAxes) {
    device.FingerDown(7, {100, 100});
    RunFrames();
    device.FingerDown(3, {300, 100});
    RunFrames();
    EXPECT_TRUE(Held(0) && Pressed(1) && !Pressed(0) && !Held(2));
    EXPECT_EQ(Pointer(), Vec2(200, 100));
    EXPECT_EQ(MouseAxes(), Vec2{});

    device.FingerMove(3, {556, 100});
    RunFrames();
    EXPECT_FLOAT_EQ(MouseAxes().x, 22.08f);  // The mean moved a tenth of the screen.

    device.FingerUp(7);
    RunFrames();
    EXPECT_TRUE(Held(0) && Released(1));
    EXPECT_EQ(Pointer(), Vec2(328, 100));
    RunFrames();
    EXPECT_EQ(Pointer(), Vec2(556, 100));
    EXPECT_EQ(MouseAxes(), Vec2{});
}

// As on a page that runs three frames on one of the browser's, whose fingers' events come once for all three.
TEST_F(InputTest, TravelThatCameAtOnceIsSharedOutOverTheFramesRunForIt) {
    device.FingerDown(1, {100, 100});
    device.FingerDown(2, {100, 300});
    RunFrames();
    device.FingerMove(1, {400, 100});
    device.FingerMove(2, {700, 300});
    device.FingerMove(1, {700, 100});
    device.FingerUp(2);
    device.SpreadTravelOver(3);
    for (const float x : {300.0f, 500.0f}) {
        RunFrames();
        EXPECT_EQ(Pointer(), Vec2(x, 200));
        EXPECT_FLOAT_EQ(MouseAxes().x, 34.5f);  // 200 pixels of a screen 1280 wide
        EXPECT_TRUE(Held(1) && !Released(1));
    }
    RunFrames();
    EXPECT_EQ(Pointer(), Vec2(700, 200));
    EXPECT_FLOAT_EQ(MouseAxes().x, 34.5f);
    EXPECT_TRUE(Released(1));
    RunFrames();
    EXPECT_EQ(Pointer(), Vec2(700, 100));
    EXPECT_EQ(MouseAxes(), Vec2{});
}

TEST_F(InputTest, TapsShorterThanAFrameAreEachSeenWhereTheyLanded) {
    for (const float x : {10.0f, 20.0f}) {
        device.MouseMove({x, 5});
        device.MouseButton(0, true);
        device.MouseButton(0, false);
    }
    for (const float x : {10.0f, 20.0f}) {
        RunFrames();
        EXPECT_TRUE(Fire1Pressed() && Fire1Held());
        EXPECT_EQ(Pointer().x, x);
        RunFrames();
        EXPECT_TRUE(Fire1Released() && !Held(0));
        EXPECT_EQ(Pointer().x, x);
    }
}

TEST_F(InputTest, AClaimedPressIsOnlyEverHeld) {
    device.FingerDown(1, {});
    RunFrames();
    ClaimPress();
    EXPECT_TRUE(Held(0) && !Pressed(0) && !Fire1Held());
    device.FingerUp(1);
    RunFrames();
    EXPECT_FALSE(Fire1Released());
    device.FingerDown(1, {});
    RunFrames();
    EXPECT_TRUE(Fire1Pressed());
}

TEST_F(InputTest, LosingFocusLiftsEverything) {
    device.FingerDown(1, {});
    device.MouseButton(2, true);
    device.Key('d', true);
    RunFrames();
    EXPECT_EQ(KeyAxes(), Vec2(1, 0));
    device.LiftAll();
    device.FingerMove(1, {50, 50});
    RunFrames();
    EXPECT_TRUE(Released(0) && Released(2) && !KeyHeld('d'));
    RunFrames();
    EXPECT_FALSE(Held(0));
}

// A call or a gesture of the system's takes the fingers away, and the browser then lifts them as well.
TEST_F(InputTest, AFingerTheSystemTookAwayIsGoneWithoutARelease) {
    device.FingerDown(1, {100, 100});
    device.FingerDown(2, {300, 100});
    RunFrames(2);
    device.FingerCancel(2);
    device.FingerUp(2);
    RunFrames();
    EXPECT_TRUE(Held(0) && !Held(1) && Cancelled(1) && !Released(1));

    device.FingerCancel(1);
    device.FingerUp(1);
    RunFrames();
    EXPECT_TRUE(!Held(0) && Cancelled(0) && !Released(0) && !Fire1Released());
    RunFrames();
    EXPECT_FALSE(Cancelled(0));

    device.FingerDown(1, {});
    RunFrames();
    device.FingerUp(1);
    RunFrames();
    EXPECT_TRUE(Fire1Released() && !Cancelled(0));
}

// As a page held in portrait drops everything on each of the browser's frames and runs no frame of the game:
// the finger held through it, lifted once the game goes on, releases nothing (a charged jump does not go
// off).
TEST_F(InputTest, AStretchWithNoFrameKeepsOneDropHoweverLongItLasts) {
    device.FingerDown(1, {10, 10});
    RunFrames();
    for (int call = 0; call < 10000; ++call) {
        device.DropAll();
        if (call % 100 == 0) {
            device.FingerDown(2, {20, 20});
            device.FingerUp(2);
        }
    }
    EXPECT_EQ(device.Queued(), 1u);
    RunFrames();
    EXPECT_TRUE(Cancelled(0) && !Released(0) && !Fire1Released());
    device.FingerMove(1, {30, 30});
    device.FingerUp(1);
    RunFrames();
    EXPECT_FALSE(Held(0) || Pressed(0) || Released(0) || Cancelled(0));

    device.FingerDown(3, {10, 10});
    RunFrames();
    device.FingerUp(3);
    RunFrames();
    EXPECT_TRUE(Fire1Released());
}

}  // namespace
}  // namespace engine
