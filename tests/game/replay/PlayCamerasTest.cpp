/*
 * Runs the replay and side cameras for set times and checks where they stand and what they face.
 * The first fixture frames one body and covers settling, limits, close-ups and a short look-at
 * turn. The second has an athlete, a ragdoll and a drawing area in different places, so the
 * camera's position tells which of them it follows. Expected positions are mostly the followed
 * object's position plus an offset.
 */
#include "engine/core/Log.h"
#include "game/impacts/ScoreFixture.h"
#include "game/player/StartRunButton.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/SideViewCameraLook.h"
#include "game/replay/SmoothLookAt.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {
namespace {

// Returns an assertion result rather than a bool so that a failure prints where the object really
// is. The tolerance of 0.05 allows for smoothing that has not quite reached its end.
testing::AssertionResult IsAt(const Object& object, Vec3 place) {
    if (Distance(object.Position(), place) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << ToString(object.Position());
}

float AngleOff(const Object& camera, const Object& target) {
    return Angle(camera.Forward(), target.Position() - camera.Position());
}

/// The game camera, framing a body that stands 100 in front of what it looks at.
class GameCamera : public GameTest {
protected:
    GameCamera() {
        view.followTargetFromHere = &camera.Add<FollowTargetFromHere>();
        // The other camera component shares this object and is switched off, so it does not move
        // the camera as well.
        view.followTargetFromHere->SetEnabled(false);
        view.cam = view.followTargetFromHere->camPos = &camera;
        view.playerParent = view.frameTarget = &body;
        view.lookAtTarget = &scene.Create("Hoop", {0, 10, 100});
    }

    Object& body = scene.Create("Body", {0, 10, 0});
    Object& camera = scene.Create("Camera");
    // Declared after the camera because its initializer uses it. The constructor's body wires the
    // fields once all three members exist.
    SmoothLookFrame& view = camera.Add<SmoothLookFrame>();
};

TEST_F(GameCamera, SettlesBehindTheBodyAndPullsOutForTheReplayAndForAFarBody) {
    RunSeconds(6);
    // The resting place is 5 above and 10 behind the body, which stands at height 10.
    EXPECT_TRUE(IsAt(camera, {0, 15, -10}));
    EXPECT_LT(AngleOff(camera, *view.lookAtTarget), 0.1f);

    view.SetDistance();
    RunSeconds(6);
    EXPECT_TRUE(IsAt(camera, {21.1f, 27.5f, -44}));

    // The two positions are one unit apart on either side of the limit: at x -60 the distance
    // stays 44, and at -61 it grows to 50.
    for (const auto& [x, distance] : {std::pair{-60.0f, 44.0f}, {-61, 50}}) {
        body.SetPosition({x, 10, 0});
        RunSeconds(3);
        EXPECT_NEAR(view.distance, distance, 0.01f);
    }
}

TEST_F(GameCamera, StaysInABoxThatWidensWithHeightUnlessAKeyHasIt) {
    // Two low corners and two high ones, chosen so that all four sides are tested at both heights.
    // The right side, for example, is at 130.14 near the floor and at 309 at the top.
    const std::pair<Vec3, Vec3> cases[] = {{{900, -900, 900}, {130.14f, 5, 132.95f}},
                                           {{-900, -900, -900}, {-173.28f, 5, -352.34f}},
                                           {{900, 900, -900}, {309, 290, -486}},
                                           {{-900, 900, 900}, {-360, 290, 301}}};
    for (const auto& [wanted, held] : cases) {
        camera.SetPosition(wanted);
        // While the flag is set the camera must stay far outside the box, and once it is cleared a
        // single frame must bring it in.
        view.dontUse = true;
        RunFrames();
        EXPECT_TRUE(IsAt(camera, wanted));
        view.dontUse = false;
        RunFrames();
        EXPECT_TRUE(IsAt(camera, held));
    }
}

TEST_F(GameCamera, ACloseUpAskedForOnTheWayBackWaitsForItsEnd) {
    view.colorPickPos = {0, 0, 30};
    RunSeconds(6);
    view.TurnOnColorPicking();
    RunSeconds(1);
    EXPECT_TRUE(IsAt(camera, {0, 10, 30}));

    view.TurnOffColorPicking();
    RunSeconds(1);
    view.TurnOnColorPicking();
    // The way back has run for 60 + 59 frames here, just short of two seconds. The camera is
    // nearly at its usual z of -10 although the close-up was asked for half way, and only after
    // that does it return to 30.
    RunFrames(59);
    EXPECT_NEAR(camera.Position().z, -10, 0.5f);
    RunSeconds(1);
    EXPECT_TRUE(IsAt(camera, {0, 10, 30}));
}

TEST_F(GameCamera, TheLookAtTurnsOnlyForAMomentEachTimeItIsEnabled) {
    Object& eye = scene.Create("Eye", {-50, 10, 0});
    auto& look = eye.Add<SmoothLookAt>();
    look.target = &body;
    RunSeconds(1);
    EXPECT_FALSE(look.IsEnabled());
    // The body starts 90 degrees off the eye's view. The smooth turn switches itself off with
    // about 28 degrees left, so it does not finish.
    EXPECT_NEAR(AngleOff(eye, body), 28, 4);

    look.smooth = false;
    // The component has disabled itself by now, so it must be enabled again. Without smoothing one
    // frame is enough for the whole turn.
    look.SetEnabled(true);
    RunFrames();
    EXPECT_LT(AngleOff(eye, body), 0.1f);
}

/// The side camera over an athlete, a ragdoll and a drawing area that each stand somewhere else.
class SideCamera : public ScoreFixture {
protected:
    SideCamera() {
        // The court has to start first, because the view is given its score below.
        StartCourt();
        camera = &scene.Create("Camera");
        athlete = &scene.Create("Athlete", {0, 10, -50});
        ragdoll = &scene.Create("Ragdoll", {0, 10, 40});
        auto& view = camera->Add<SideViewCameraLook>();
        view.score = score;
        view.playerParent = athlete;
        view.targs = {&athlete->AddChild("Target"), ragdoll, &scene.Create("Drawing area")};
        view.drawingOffset = {0, 50, -90};
        view.dunkingOffset = {30, 10, 0};
        view.allowedPosX = view.allowedPosZ = 200;
        view.allowedNegX = view.allowedNegZ = -400;
        view.forceHeight = 80;
        RunFrames();
    }

    Object *camera, *athlete, *ragdoll;
};

TEST_F(SideCamera, GoesFromTheDrawingAreaToTheAthleteToTheRagdollForGood) {
    EXPECT_TRUE(IsAt(*camera, {0, 50, -90}));
    StartRunButton::StartedRun.Raise();
    RunSeconds(3);
    EXPECT_TRUE(IsAt(*camera, {30, 20, -50}));
    EXPECT_LT(AngleOff(*camera, *athlete), 1);

    // One frame without the athlete is enough to hand the camera to the ragdoll, and his return
    // must not take it back.
    athlete->SetActive(false);
    RunFrames();
    athlete->SetActive(true);
    // At x -145 the eye is 30 to the right of the ragdoll, at -115. One unit further it changes
    // sides, to -146 - 30 = -176. In the last case the offset alone would give a height of -40,
    // but the eye is held at 10.
    const std::pair<Vec3, Vec3> cases[] = {
        {{-145, 10, 0}, {-115, 20, 0}}, {{-146, 10, 0}, {-176, 20, 0}}, {{0, -50, 0}, {30, 10, 0}}};
    for (const auto& [body, eye] : cases) {
        ragdoll->SetPosition(body);
        RunSeconds(2);
        EXPECT_TRUE(IsAt(*camera, eye));
    }
}

TEST_F(SideCamera, OnlyTheRagdollScoresForLeavingTheArenaAndOnlyOnce) {
    StartRunButton::StartedRun.Raise();
    athlete->SetPosition({0, 700, 0});
    RunFrames(3);
    // A ragdoll 5000 out to the side and exactly 625 high earns nothing. One unit higher scores,
    // even right above the middle.
    ragdoll->SetPosition({5000, 625, 0});
    athlete->SetActive(false);
    RunFrames(3);
    EXPECT_EQ(score->scoreCalc, 0);

    ragdoll->SetPosition({0, 626, 0});
    RunFrames();
    const float points = score->scoreCalc;
    EXPECT_GT(points, 0);
    RunFrames(3);
    EXPECT_EQ(score->scoreCalc, points);
}

}  // namespace
}  // namespace game
