/*
 * Checks where the side view camera sits while it follows a flung ragdoll. Fling starts a run and
 * throws the ragdoll, then each test lets time pass and compares the camera with the ragdoll's
 * position, the offset in use and the limits allowedHeight and allowedNegX. The view pointer is
 * null until Fling has run.
 */
#include "game/impacts/RagdollScript.h"
#include "game/replay/SideViewCameraLook.h"
#include "support/PlayTest.h"

namespace game {
namespace {

/// The side camera in the arena, after a crash that flings the ragdoll some way.
class SideCamera : public PlayTest {
protected:
    void Fling(Vec3 direction) {
        Play("slot 4 1\nstart 2\nwait 0.1\ntap @startButton\nuntil state == running within 2\nwait 0.5");
        view = scene.Find<SideViewCameraLook>();
        scene.Find<RagdollScript>()->PlaceRagdoll(direction);
    }
    const Transform& Camera() const { return view->Owner(); }

    SideViewCameraLook* view = nullptr;
};

TEST_F(SideCamera, GoesRoundARagdollThatFliesFarOutToTheLeft) {
    Fling({-9, 4, 2});
    bool swapped = false, wentRound = false;
    Play("wait 4", [&] {
        ASSERT_EQ(view->target, view->targs[SideViewCameraLook::kRagdollTarget]);
        // Beyond x = -145 the mirrored offset must be in use: dunkingOffsetSwap at -150,
        // dunkingOffset at -140. The two flags remember that each event happened at least once, so
        // the test cannot pass on a ragdoll that fell short.
        const bool farLeft = view->target->Position().x < -145;
        swapped = swapped || farLeft;
        wentRound = wentRound || Camera().Position().x < view->target->Position().x;
        EXPECT_EQ(view->offset, farLeft ? view->dunkingOffsetSwap : view->dunkingOffset);
        EXPECT_GE(Camera().Position().y, view->allowedHeight);
    });
    ASSERT_TRUE(swapped) << "the ragdoll came down at x " << view->target->Position().x;
    const Vec3 side = view->dunkingOffset;
    EXPECT_EQ(view->dunkingOffsetSwap, (Vec3{-side.x, side.y, side.z}));
    EXPECT_GT(side.x, 0);
    EXPECT_TRUE(wentRound);
    EXPECT_EQ(Camera().Position().x, view->allowedNegX) << "it stays in front of the stands";
}

TEST_F(SideCamera, KeepsToItsLowestHeightOverARagdollOnTheFloor) {
    Fling({0, 0, -1});
    Play("wait 3");
    // The plain follow height lies below the limit here, so the next check needs the camera to be
    // held up at allowedHeight.
    EXPECT_LT(view->target->Position().y + view->offset.y, view->allowedHeight);
    EXPECT_FLOAT_EQ(Camera().Position().y, view->allowedHeight);
}

}  // namespace
}  // namespace game
