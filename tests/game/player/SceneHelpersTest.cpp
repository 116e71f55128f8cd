/*
 * Checks small components that place or turn an object in relation to the athlete or a target: a
 * jump preview with its button, rim markers, an orbiting aim and a height follower. Each test adds
 * its components to the shared host, points them at marker objects and runs frames. The expected
 * positions build on the athlete's start at height 30.
 */
#include "game/player/SceneHelpers.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/impacts/Rim.h"
#include "game/player/MoveOnCurve.h"
#include "support/GameTest.h"

namespace game {
namespace {

class SceneHelpersTest : public GameTest {
protected:
    Object* At(Vec3 position) { return &scene.Create("Point", position); }

    Object& host = scene.Create("Host");
    Object* athlete = At({0, 30, -40});
};

TEST_F(SceneHelpersTest, ATouchTogglesAPreviewOfTheJumpFromWhereTheAthleteIs) {
    MoveOnCurve& jump = athlete->Add<MoveOnCurve>();
    // The jump is disabled so that it does not move the athlete while the preview is drawn from
    // that position.
    jump.SetEnabled(false);
    jump.me = athlete;
    Object& line = *At({});
    line.SetActive(false);
    auto& preview = line.Add<Beziers>();
    preview.moveOnCurve = &jump;
    preview.start = athlete;
    preview.middle = At({0, 90, 0});
    preview.end = At({0, 30, 40});
    // Three points sample the curve at its start, half way and end. Half way the height is 0.25 *
    // 30 + 0.5 * 90 + 0.25 * 30 = 60, the middle point expected below.
    preview.numberOfPoints = 3;
    host.Add<BoxCollider>(Vec3{4});
    auto& button = host.Add<LineOn>();
    button.moveOnCurve = &jump;
    button.line = &line;
    At({0, 0, -50})->Add<Camera>();

    app.input.MouseMove(ScreenSize() / 2.0f);
    for (const bool shown : {true, false}) {
        // One press and one release make up a touch, so the outer loop touches twice: the first
        // shows the line, the second hides it.
        for (const bool down : {true, false}) {
            app.input.MouseButton(0, down);
            RunFrames(2);
        }
        ASSERT_EQ(line.IsActive(), shown);
    }
    EXPECT_EQ(preview.lineRenderer->Positions(), (std::vector<Vec3>{{0, 30, -40}, {0, 60, 0}, {0, 30, 40}}));
}

TEST_F(SceneHelpersTest, RimMarkersStayLevelAndTurnTowardOrAwayFromTheAthlete) {
    auto& toward = host.Add<RotateRimObj>();
    auto& away = host.Add<LandingTargetRotation>();
    toward.player = away.player = athlete;
    toward.rim = At({});
    away.rim = At({});
    athlete->SetPosition({-40, 0, -40});
    RunFrames();
    EXPECT_LT(Angle(toward.rim->Forward(), {-1, 0, -1}), 0.1);
    EXPECT_LT(Angle(away.rim->Forward(), {1, 0, 1}), 0.1);

    // Raising the athlete by 30 would tilt a marker that faced him directly by about 28 degrees,
    // so this shows that the height difference is ignored.
    athlete->Translate(kUp * 30.0f);
    RunFrames();
    for (const Transform* rim : {toward.rim, away.rim}) EXPECT_LT(Distance(rim->Up(), kUp), 1e-4);
}

TEST_F(SceneHelpersTest, RotationAimOrbitsItsTargetFacingIt) {
    auto& aim = host.Add<RotationAim>();
    aim.hand = At({0, 0, -5});
    aim.target = At({});
    aim.loopVector = kUp;
    aim.lerpScale = 9;
    RunFrames(10);
    // Ten frames at a scale of 9 carry the hand a quarter turn round the vertical axis, from
    // behind the target to its left. Facing the target from there means looking to the right.
    EXPECT_LT(Distance(aim.hand->Position(), {-5, 0, 0}), 1e-3);
    EXPECT_LT(Angle(aim.hand->Forward(), kRight), 0.1);
}

TEST_F(SceneHelpersTest, HandsToRimTargetTakesOnlyTheAthletesHeight) {
    auto& target = host.Add<HandsToRimTarget>();
    target.player = athlete;
    target.me = At({1, 2, 3});
    target.offset = 5;
    RunFrames();
    // The height is the athlete's 30 plus the offset of 5, while x and z keep the values the
    // object started with.
    EXPECT_EQ(target.me->Position(), (Vec3{1, 35, 3}));
}

}  // namespace
}  // namespace game
