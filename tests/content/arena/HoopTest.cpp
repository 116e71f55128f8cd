/*
 * Pushes a ball down through the hoop by hand and measures the net from the vertices gathered for
 * a camera, so the stretch and the return are checked on what is drawn.
 */
#include "content/arena/Hoop.h"
#include "engine/render/DrawList.h"
#include "support/GameTest.h"

namespace content {
namespace {

using HoopModel = GameTest;

TEST_F(HoopModel, TheNetGivesWayToTheBallAndSettles) {
    const Hoop hoop = BuildHoop(scene);
    Object& ball = scene.Create("ball", world::kRimCentre + kUp * 3.0f);
    LetNetFeel(hoop, ball);
    const Camera& camera = scene.Create("camera", world::kRimCentre - kForward * 30.0f).Add<Camera>();
    const auto netLength = [&] {
        DrawList list;
        list.Gather(camera, scene);
        return world::kRimCentre.y - BoundsOf(list.Vertices()).Min().y;
    };

    float longest = 0;
    // Thirty steps of 0.6 take the ball from 3 above the rim's centre to 15 below.
    for (int frame = 0; frame < 30; ++frame) {
        ball.Translate(kUp * -0.6f);
        RunFrames();
        longest = std::max(longest, netLength());
    }
    EXPECT_GT(longest, Hoop::kNetLength + 0.5f);
    RunSeconds(4);
    EXPECT_NEAR(netLength(), Hoop::kNetLength, 0.1f);
}

}  // namespace
}  // namespace content
