/*
 * Builds a NewBall control by hand on the arena, lets a run end in a crash, then touches the
 * control and checks that athlete, ball, camera, start button and recorder are back at the start
 * in the same loaded scene. The constructor fills the control's references from objects in that
 * scene, and the test first asks MissingReference whether one is still empty.
 */
#include "game/frontend/NewBall.h"

#include "content/scenes/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/common/Layers.h"
#include "game/common/Slots.h"
#include "game/frontend/StartUp.h"
#include "game/impacts/HoopTriggers.h"
#include "game/impacts/RagdollScript.h"
#include "game/player/BBall.h"
#include "game/player/IKControl.h"
#include "game/player/IKRays.h"
#include "game/player/MovementLine.h"
#include "game/player/PlayerState.h"
#include "game/player/RunOnCurve.h"
#include "game/player/StartRunButton.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/Recorder.h"
#include "game/replay/SmoothLookFrame.h"
#include "support/GameTest.h"

namespace content {
namespace {

/// The real court, with the new-ball control that it does not ship with.
class NewBallOnCourt : public GameTest {
protected:
    NewBallOnCourt() {
        // Set before the arena loads, so that the tutorial counts as done from its first frame.
        Prefs().SetInt(slots::Key(slots::kTutorialDone), 1);
        DefineScenes(scene);
        scene.LoadNow(scenes::kArena);
        RunFrames(2);

        reset = &scene.Create("New ball").Add<NewBall>();
        Find(reset->hoop, reset->ikControl, reset->runOnCurve, reset->movementLine, reset->lineToRim,
             reset->state, reset->bBall, reset->recorder, reset->ikRays, reset->ragdoll, reset->camControl,
             reset->camLook);
        // These are read out of components that Find has just filled in, so they have to come
        // after it.
        reset->me = reset->state->me;
        reset->playerCamTarget = reset->camLook->frameTarget;
        reset->slider = reset->bBall->slider;
        reset->keyButton = reset->bBall->keyFrameButton;
        reset->playButton = scene.Landmark("playButton");
        reset->dPad = &scene.Create("Pad");
        reset->startRunButton = scene.Find<StartRunButton>()->me;
        reset->floor = reset->movementLine->floor;
        RunFrames();
    }

    // The type of each pointer chooses the component to look up, and the fold assigns the pointers
    // from left to right.
    template <class... T>
    void Find(T*&... components) {
        ((components = scene.Find<T>()), ...);
    }
    void Tap(Vec2 at) {
        app.input.FingerDown(1, at);
        app.input.FingerUp(1);
        RunFrames(2);
    }
    void TapControl(const char* landmark) { Tap(scene.Landmark(landmark)->Get<UiRect>()->ScreenCentre()); }
    void TouchNewBall() {
        const Vec2 at{640, 600};
        reset->Owner().layer = layers::kTouch;
        // Puts the control on the ray through the touched point, 0.3 along it, and the collider of
        // radius 0.2 surrounds that spot, so the tap at the same point meets it.
        reset->Owner().SetPosition(Camera::Active()->ScreenPointToRay(at).PointAt(0.3f));
        reset->Owner().Add<SphereCollider>(0.2f);
        Tap(at);
    }

    NewBall* reset = nullptr;
};

TEST_F(NewBallOnCourt, BringsACrashedAthleteBackToTheStartWithoutAReload) {
    ASSERT_EQ(reset->MissingReference(), "");
    const Vec3 start = reset->me->Position();
    const int loads = scene.LoadCount();
    TapControl("startButton");
    // No jump is made in these six seconds, so the run ends in a crash and the athlete is hidden.
    RunSeconds(6);
    ASSERT_FALSE(reset->me->IsActive());

    TouchNewBall();
    RunSeconds(4);  // The measured speed takes as long to fall as the run took to build it.
    EXPECT_TRUE(reset->me->IsActive());
    EXPECT_LT(Distance(reset->me->Position(), start), 1);
    EXPECT_EQ(reset->state->currentState, PlayerState::GameState::grounded);
    EXPECT_TRUE(reset->bBall->BallStateIs(BBall::BallState::rightHand));
    EXPECT_EQ(reset->camLook->frameTarget, reset->playerCamTarget);
    EXPECT_TRUE(reset->startRunButton->IsActive());
    EXPECT_EQ(reset->recorder->index, 0);
    // An equal count shows that the scene was not loaded again to get here.
    EXPECT_EQ(scene.LoadCount(), loads);
}

}  // namespace
}  // namespace content
