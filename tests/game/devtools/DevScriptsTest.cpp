#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/ik/FullBodyIk.h"
#include "engine/ik/HandInteractions.h"
#include "engine/render/Camera.h"
#include "game/devtools/KeyScripts.h"
#include "game/devtools/PointerScripts.h"
#include "game/devtools/Probes.h"
#include "game/devtools/SmoothLookAtCam.h"
#include "support/GameTest.h"

using namespace game;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

/// A camera 50 in front of the origin, looking at it.
class DevScriptsTest : public GameTest {
protected:
    Object* At(Vec3 position) { return &scene.Create("point", position); }
    Object* Box(Vec3 position, const char* tag = "Untagged") {
        Object* box = At(position);
        box->tag = tag;
        box->Add<BoxCollider>(Vec3{2});
        return box;
    }
    void HoldKey(char key, int frames = 1) {
        app.input.Key(key, true);
        RunFrames(frames);
        app.input.Key(key, false);
        RunFrames();
    }
    void PointAt(Vec3 world) { app.input.MouseMove(cam.WorldToScreenPoint(world)); }
    void Button(bool down, int frames = 1) {
        app.input.MouseButton(0, down);
        RunFrames(frames);
    }

    Camera& cam = scene.Create("camera", {0, 0, -50}).Add<Camera>();
    Object& host = scene.Create("host");
};

TEST_F(DevScriptsTest, AddForcePushesOnlyWhileItsKeyIsHeld) {
    SetTimeScale(1.2f);
    RigidBody& body = host.Add<RigidBody>();
    host.Add<AddForce>().me = &body;
    RunFrames(5);
    HoldKey('n', 10);
    RunFrames(5);
    EXPECT_NEAR(body.Velocity().z, 10 * kPhysicsStep, 1e-5);
}

TEST_F(DevScriptsTest, IntersectMarksTheCrossingAndIgnoresParallelLines) {
    Intersect& script = host.Add<Intersect>();
    script.p1S = At({0, 0, 0});
    script.p1E = At({1, 0, 3});
    script.p2S = At({9, 0, 6});
    script.p2E = At({8, 0, 6});
    script.planeTester = At({0, 7, 0});
    Box({10, 0, 30});
    HoldKey('p');
    EXPECT_LT(Distance(script.planeTester->Position(), {2, 7, 6}), 1e-3);

    script.p2E->SetPosition({10, 0, 9});
    HoldKey('p');
    EXPECT_LT(Distance(script.planeTester->Position(), {2, 7, 6}), 1e-3);
}

TEST_F(DevScriptsTest, MiniGamesCycleAndPutTheLastOneBack) {
    MiniGames& script = host.Add<MiniGames>();
    script.miniGames = {At({}), At({}), At({})};
    HoldKey('l');
    EXPECT_EQ(script.id, 0) << "its lists are too short";

    script.miniGamePos = script.miniGameRot = std::vector(3, Vec3{0, 90, 0});
    script.startPos = std::vector(3, Vec3{5, 0, 0});
    script.startRot.resize(3);
    for (const int next : {1, 2, 0}) {
        const Object& left = *script.miniGames[script.id];
        HoldKey('l');
        EXPECT_FALSE(left.IsActive());
        EXPECT_EQ(left.Position(), script.startPos[0]);
        EXPECT_TRUE(script.miniGames[next]->IsActive());
        EXPECT_EQ(script.miniGames[next]->Position(), script.miniGamePos[0]);
        EXPECT_NEAR(script.miniGames[next]->Forward().x, 1, 1e-5);
    }
}

TEST_F(DevScriptsTest, MoveTestTakesASecondForEachLeg) {
    MoveTest& script = host.Add<MoveTest>();
    script.obj = At({});
    script.followObj = At({});
    script.startPos = At({10, 0, 0});
    script.midPos = At({10, 10, 0});
    script.endPos = At({10, 10, 10});
    HoldKey('q', 58);
    EXPECT_LT(Distance(script.followObj->Position(), script.midPos->Position()), 0.3);
    RunSeconds(2);
    EXPECT_LT(Distance(script.followObj->Position(), script.endPos->Position()), 0.3);
    EXPECT_NEAR(Length(script.obj->Position()), 1, 0.1);
}

TEST_F(DevScriptsTest, PickUpTestSendsBothHands) {
    PickUpTest& script = host.Add<PickUpTest>();
    script.interaction = &host.Add<HandInteractions>();
    script.ik = script.interaction->solver = &At({})->Add<FullBodyIk>(HumanoidRig{});
    script.ik->SetEnabled(false);
    script.ik->leftHand.target = script.tempTarget = At({});
    script.obj = &host.Add<InteractionTarget>();
    script.obj->leftGrip = At({-1, 5, 0});
    script.obj->rightGrip = At({1, 5, 0});
    HoldKey('l', 10);
    EXPECT_EQ(script.ik->leftHand.target, nullptr);
    EXPECT_EQ(script.ik->leftHand.position, script.obj->leftGrip->Position());
    EXPECT_EQ(script.ik->rightHand.position, script.obj->rightGrip->Position());
}

TEST_F(DevScriptsTest, CopyMovementKeepsTheBoxOnItsLeash) {
    CopyMovement& script = host.Add<CopyMovement>();
    script.cam = &cam;
    script.parentObj = At({});
    script.obj1 = At({});
    script.obj2 = Box({17, 0, 0}, "BoxTest");
    PointAt({17, 0, 0});
    Button(true, 2);
    for (const auto& [pointer, leash] : {std::pair{Vec3{40, 5, 0}, 20}, {Vec3{0, 8, 0}, 15}}) {
        PointAt(pointer);
        RunSeconds(2);
        EXPECT_NEAR(Length(script.obj2->Position()), leash, 0.01);
    }
    Button(false);
    EXPECT_FALSE(script.ballHit);
}

TEST_F(DevScriptsTest, MouseTestDragsGlidesAndClamps) {
    MouseTest& script = host.Add<MouseTest>();
    script.cam = &cam;
    script.rimTarget = At({0, 4, 500});
    script.cube = Box({0.5f, -0.3f, 9}, "LHandHandle");
    script.speedX = 20;
    RunFrames();
    EXPECT_EQ(script.cube->Position(), (Vec3{0.5f, -1, 8}));

    script.cube->SetPosition({0, 1, 3});
    PointAt({0, 1, 3});
    Button(true);
    PointAt({0, 4, 3});
    RunSeconds(1);
    EXPECT_LT(Distance(script.cube->Position(), {0, 4, 3}), 0.2);
    Button(false, 30);
    EXPECT_NEAR(script.cube->Position().x, 1.1, 0.05);
}

TEST_F(DevScriptsTest, RaysCarriesTheCubeUntilThePressOnItsColliderEnds) {
    Rays& script = Box({})->Add<Rays>();
    script.cam = &cam;
    script.ball = At({1, 0, 0});
    script.target = At({0, 5, 0});
    script.testCube = At({});
    PointAt({});
    Button(true);
    EXPECT_EQ(script.testCube->Position(), script.ball->Position());
    PointAt({30, 0, 0});
    RunFrames();
    EXPECT_EQ(script.testCube->Position(), script.target->Position());

    script.target->SetPosition(script.mouseStart);
    RunFrames();
    EXPECT_TRUE(std::isfinite(script.percent));
    Button(false);
    EXPECT_TRUE(script.getOnce);
}

TEST_F(DevScriptsTest, SmoothLookAtCamSwapsOnItsButton) {
    SmoothLookAtCam& script = host.Add<SmoothLookAtCam>();
    script.LookObjects = {At({10, 0, 0}), At({-10, 0, 1})};
    const SmoothLookAtCam& empty = At({})->Add<SmoothLookAtCam>();
    app.input.MouseMove({30, ScreenSize().y - 85});
    for (const int looked : {0, 1, 0}) {
        RunSeconds(2);
        EXPECT_LT(Angle(host.Forward(), script.LookObjects[looked]->Position()), 1);
        Button(true);
        Button(false);
    }
    EXPECT_EQ(empty.target, nullptr);
}

TEST_F(DevScriptsTest, ConnectedJointGoesHomeOnlyWhenItHasOne) {
    ConnectedJoint& script = host.Add<ConnectedJoint>();
    script.connectedJoint = At({1, 2, 3});
    script.StayHome();
    EXPECT_EQ(script.connectedJoint->Position(), (Vec3{1, 2, 3}));
    script.connectedJointHome = At({4, 5, 6});
    script.StayHome();
    EXPECT_EQ(script.connectedJoint->Position(), (Vec3{4, 5, 6}));
}

TEST_F(DevScriptsTest, ProbesWriteTheirLines) {
    std::vector<std::string> lines;
    SetLogListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    host.Add<PrintQuaternion>();
    EditorAnimationClipSetUp& setUp = host.Add<EditorAnimationClipSetUp>();
    setUp.runMe = true;
    setUp.clips.resize(1);
    HoldKey('g', 3);
    host.Add<FindChildWorldPos>();
    RunFrames();
    SetLogListener({});
    EXPECT_THAT(lines, ElementsAre(StartsWith(" my rotation is "), " I am running in edit mode",
                                   StartsWith("I am searching in clips"), StartsWith(" My Child of Child")));
}

}  // namespace
