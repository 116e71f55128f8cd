/*
 * Puts the older touch controller in the real court and feeds it finger input. The fixture copies
 * the present controller's references into it and switches the present one off, so that only one
 * of them answers the finger. Tests then drag from a tagged collider, or place the ball, and read
 * the athlete, the state and the handles. The state is set by hand where a test needs another.
 */
#include "game/devtools/IKRays2.h"

#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/common/Slots.h"
#include "game/common/Tags.h"
#include "game/player/BBall.h"
#include "game/player/IKControl.h"
#include "game/player/IKRays.h"
#include "game/player/PlayerState.h"
#include "support/GameTest.h"

using namespace content;

namespace {

/// The real court with the older controller in place of the present one, and the athlete held in `onRim`,
/// the one state in which it is left standing.
class IKRays2Test : public GameTest {
protected:
    IKRays2Test() {
        // The slot is written before the scene loads, and two frames pass, so that the court has
        // started before its references are copied.
        Prefs().SetInt(slots::Key(slots::kTutorialDone), 1);
        DefineScenes(scene);
        scene.LoadNow(2);
        RunFrames(2);
        IKRays& present = *scene.Find<IKRays>();
        present.Owner().SetActive(false);

        const IKRays::Scripts& scripts = present.scripts;
        older = &scene.Create("Older controller").Add<IKRays2>();
        older->scripts = {scripts.anims, scripts.state,   scene.Find<IKControl>(), scripts.bBall,
                          scripts.sLook, scripts.ragdoll, scripts.runOnCurve,      scripts.moveOnCurve};
        older->player = {present.player.playerObj, present.player.playerRb};
        older->ball = {present.ball.ball, present.ball.rHandBallMark, present.ball.lHandBallMark};
        older->handles = {present.handles.lHandHandle, present.handles.rHandHandle,
                          present.handles.lFootHandle, present.handles.rFootHandle};
        older->cam = present.cam;
        older->rimTarget = present.rimTargetPos[0];
        // The present controller's handles keep returning to their limbs.
        for (Component* part : present.handles.rHandHandle->GetAll<Component>()) part->SetEnabled(false);
        // Switched off, the state component still takes and reports states, so a test can set one
        // by hand.
        scripts.state->SetEnabled(false);
        scripts.state->SetCurrentState(GameState::onRim);
    }

    /// Puts a collider with that tag in the middle of the view, and drags from it to the right.
    void DragFrom(const char* tag) {
        const Object& eye = older->cam->Owner();
        Object& button = scene.Create(tag, eye.Position() + eye.Forward() * 1.2f);
        button.tag = tag;
        AsTrigger(button.Add<SphereCollider>(0.1f));
        app.input.FingerDown(1, ScreenSize() / 2.0f);
        // The finger rests on the collider for two frames, then moves 10 pixels a frame. It ends
        // 190 pixels to the right and is still down, so the caller must lift it if the test needs
        // that.
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames();
            app.input.FingerMove(1, ScreenSize() / 2.0f + Vec2{frame * 10, 0});
        }
        RunFrames();
    }
    float PixelsFromPointer(const Transform& handle) const {
        return glm::distance(Vec2{older->cam->WorldToScreenPoint(handle.Position())},
                             app.input.Now().pointer);
    }

    IKRays2* older = nullptr;
};

TEST_F(IKRays2Test, DropsTheAthleteOutsideOnRim) {
    RunFrames(5);
    EXPECT_TRUE(older->player.playerObj->IsActive());
    older->scripts.state->SetCurrentState(GameState::grounded);
    RunFrames();
    EXPECT_FALSE(older->player.playerObj->IsActive());
}

TEST_F(IKRays2Test, SpinsTheBodyWithTheFinger) {
    // The body must be free to turn; a finger moving right gives a negative spin about y.
    older->player.playerRb->SetKinematic(false);
    DragFrom(tags::kPlayer);
    EXPECT_LT(older->player.playerRb->AngularVelocity().y, -1);
    app.input.FingerUp(1);
    RunFrames();
    EXPECT_FALSE(older->playerHit);
}

TEST_F(IKRays2Test, AFingerLiftedInTheRunTakesOffAMomentLater) {
    PlayerState& state = *older->scripts.state;
    DragFrom(tags::kJumpButton);
    ASSERT_TRUE(state.StateIs(GameState::prepareToJump));
    const Object* button = older->jumpButton;
    state.SetCurrentState(GameState::running);
    app.input.FingerUp(1);
    // Still running after 0.25 seconds and jumping after 0.35, so the delay lies between the two.
    RunSeconds(0.25f);
    EXPECT_TRUE(state.StateIs(GameState::running));
    EXPECT_TRUE(button->IsActive());
    RunSeconds(0.1f);
    EXPECT_TRUE(state.StateIs(GameState::jumpingUp));
    EXPECT_FALSE(button->IsActive());
    EXPECT_FALSE(older->jumpButtonHit);
}

TEST_F(IKRays2Test, DragsALimbHandle) {
    DragFrom(tags::kLFootHandle);
    // The touched collider shares only the tag with the handle, so the controller has to find its
    // own handle from it.
    EXPECT_EQ(older->handle, older->handles.lFootHandle);
    EXPECT_LT(PixelsFromPointer(*older->handle), 5);
}

TEST_F(IKRays2Test, CarriesTheBallsHandTowardThePointer) {
    older->ball.damper = 0.01f;
    DragFrom(tags::kBallTouch);
    // The hand trails the pointer, so it gets a second to close in and a limit of 15 pixels, not
    // 5.
    RunSeconds(1);
    ASSERT_TRUE(older->scripts.bBall->BallStateIs(BBall::BallState::rightHand));
    EXPECT_LT(PixelsFromPointer(*older->handles.rHandHandle), 15);
}

TEST_F(IKRays2Test, PassesTheBallToTheHandOnItsSideWhenThatIsInReach) {
    const auto putBallAt = [&](Vec3 place) {
        older->ball.ball->SetPosition(place);
        RunFrames();
        return older->scripts.bBall->currentBallState;
    };
    const Transform& root = *older->player.playerObj;
    older->ball.damper = 0.1f;
    EXPECT_EQ(putBallAt(root.TransformPoint({0, 0, 0.3f})), BBall::BallState::bothHands);
    // Two units to the left of the root is still the right hand's; three units beyond the left
    // hand's own mark is the left's.
    EXPECT_EQ(putBallAt(root.TransformPoint({-2, 0, 0})), BBall::BallState::rightHand);
    EXPECT_EQ(putBallAt(older->ball.lHandBallMark->Position() - root.Right() * 3.0f),
              BBall::BallState::leftHand);
    EXPECT_EQ(older->ball.ball->Parent(), older->ball.lHandBallMark);
}

}  // namespace
