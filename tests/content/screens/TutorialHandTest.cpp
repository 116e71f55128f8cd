#include "content/World.h"
#include "engine/render/Camera.h"
#include "game/frontend/TutorialScript.h"
#include "support/PlayTest.h"

namespace content {
namespace {

using TutorialHandTest = PlayTest;

// The lesson that asks for the ball to be dragged shows a hand that acts it out; the ball must stay in sight.
TEST_F(TutorialHandTest, TheHandThatShowsTheDragLeavesTheBallInSight) {
    Play(R"(start 0
            until shown.advertSkip == 1 within 3
            tap @advertSkip
            until tutorial == 1 within 2
            tap 0.5,0.5
            until tutorial == 2 within 0.1
            tap @tutorialSpot
            until tutorial == 3 within 0.1
            tap @startButton
            until tutorial == 4 within 3.1
            down 1 0.7,0.4
            until tutorial == 5 within 0.1
            wait 0.45
            up 1
            until tutorial == 6 within 2.1
            down 1 0.8,0.3
            move 1 0.2,0.3 over 0.6
            up 1
            until tutorial == 10 within 2)");
    const engine::Object* hand = scene.Find<TutorialScript>()->dragBallFinger->Find("Hand");
    ASSERT_NE(hand, nullptr);
    const engine::Camera& camera = *scene.Landmark("viewpoint")->Get<engine::Camera>();
    const engine::Object& ball = *scene.Landmark("ball");

    // Through the whole of its loop, and more.
    float nearest = 1e9f, radius = 0;
    Play("wait 2.5", [&] {
        const Vec3 centre = camera.WorldToScreenPoint(ball.Position());
        const Vec3 rim =
            camera.WorldToScreenPoint(ball.Position() + camera.Owner().Right() * world::kBallRadius);
        radius = glm::distance(Vec2{centre}, Vec2{rim});
        nearest = std::min(nearest, glm::distance(Vec2{centre}, Vec2{hand->Position()}));
    });
    // The fingertip stays off the ball, by more than the finger's own half-width.
    EXPECT_GT(radius, 5);
    EXPECT_GT(nearest, 1.5f * radius)
        << "the fingertip comes within " << nearest << " pixels of a ball of radius " << radius;
}

}  // namespace
}  // namespace content
