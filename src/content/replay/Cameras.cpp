#include "content/replay/Cameras.h"

#include "content/arena/Layout.h"
#include "content/replay/CameraFraming.h"
#include "content/scenes/Court.h"
#include "engine/render/Camera.h"
#include "game/player/IKRays.h"
#include "game/replay/CamModeSwitchMainScreen.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/SideViewCameraLook.h"
#include "game/replay/SmoothLookAt.h"
#include "game/replay/SmoothLookFrame.h"

namespace content {
namespace {

constexpr float kSideFieldOfView = 50;
/// From the point it aims at, beside the body: behind the runner, over its right shoulder, so that a ball
/// dragged across the screen crosses the body. Mirrored once that point is far out to the left.
constexpr Vec3 kSideOffset{18, 8, -44};
/// Clear of the feet of a body lying on the floor.
constexpr float kSideLowest = 14;
/// In the arena the side camera keeps over the floor, a few rows' depth in front of the crowd, and watches a
/// ragdoll that goes up the stands from there. In the park it follows the ragdoll out as far as it goes.
constexpr float kInFrontOfTheStands = -20;
constexpr float kBeyondThePark = 4 * layout::kStandsDepth;
constexpr Vec3 kDrawingFocus{world::kRimCentre.x, 12, -32};

/// A fixed view of the replay, measured from the rim.
struct Preset {
    const char* name;
    Vec3 from, at;
};

constexpr Preset kPresets[] = {
    {"Broadcast", {92, 8, -48}, {0, 7, -34}},
    {"Courtside", {52, -24, -52}, {0, 8, -16}},
    {"Under the basket", {18, -25, 16}, {0, 12, -14}},
    {"Rim close-up", {27, 4, -16}, {0, 4, -5}},
    {"Behind the glass", {-22, 12, 26}, {0, -4, -14}},
    {"Down the lane", {16, -16, -98}, {0, 6, 0}},
    {"Skycam", {-34, 84, 22}, {0, 0, -20}},
    {"Upper deck", {-84, 52, -96}, {0, 8, -28}},
};

void BuildSideCamera(Court& court) {
    Object& object = court.scene.Create("SideCamera");
    court.sideCam = &object.Add<Camera>();
    court.sideCam->fieldOfView = kSideFieldOfView;

    SideViewCameraLook& view = *(court.sideView = &object.Add<SideViewCameraLook>());
    view.playerParent = court.athlete.root;
    view.targs = {&court.athlete.root->AddChild("SideTarget"), &court.scene.Create("RagdollSideTarget"),
                  court.cameras.drawingFocus};
    view.rotDamping = 2;
    view.dunkingOffset = kSideOffset;
    view.allowedHeight = kSideLowest;
    const float overEdge = court.venue == world::Venue::arena ? kInFrontOfTheStands : kBeyondThePark;
    view.allowedNegX = layout::kFloorMinX - overEdge;
    view.allowedPosX = layout::kFloorMaxX + overEdge;
    view.allowedNegZ = layout::kFloorMinZ - overEdge;
    view.allowedPosZ = layout::kFloorMaxZ + overEdge;
    view.forceHeight = 2 * layout::kWallHeight;
}

void BuildMainCamera(Court& court) {
    Object& object = court.scene.Create("MainCamera");
    court.mainCam = &object.Add<Camera>();
    court.mainCam->SetEnabled(false);
    court.sLook = &object.Add<SmoothLookAt>();
    court.sLook->SetEnabled(false);

    SmoothLookFrame& game = *(court.gameCam = &object.Add<SmoothLookFrame>());
    FollowTargetFromHere& replay = *(court.replayCam = &object.Add<FollowTargetFromHere>());
    game.playerParent = court.athlete.root;
    game.followTargetFromHere = &replay;
    game.cam = &object;
    game.frameTarget = court.cameras.playerTarget;
    game.lookAtTarget = court.sLook->target = &court.scene.Create("LookAhead");
    game.targs = {court.cameras.playerTarget, court.cameras.drawingFocus, court.cameras.ragdollTarget};
    game.distance = 34;
    game.height = 11;
    game.offset = {14, 0, 0};
    game.damping = 8;

    replay.cam = court.mainCam;
    replay.camPos = &object;
    replay.gameCam = &game;
    replay.followTargetFromHere = &replay;
    replay.premadePos = {&object};
    for (const Preset& preset : kPresets) {
        replay.premadePos.push_back(&court.scene.Create(preset.name, world::kRimCentre + preset.from,
                                                        LookRotation(preset.at - preset.from)));
    }
}

}  // namespace

void BuildCameras(Court& court) {
    Scene& scene = court.scene;
    Cameras& cameras = court.cameras;
    cameras.body = &scene.Create("BodyFocus");
    cameras.playerTarget = &scene.Create("PlayerCameraTarget");
    cameras.ragdollTarget = &scene.Create("RagdollCameraTarget");
    cameras.drawingFocus = &scene.Create("DrawingFocus", kDrawingFocus);

    // Steps run in the order of these calls: the aim before the cameras, the opening shot after the side
    // camera has had the start spot chosen.
    Object& rig = scene.Create("CameraRig");
    CameraAim& aim = rig.Add<CameraAim>();
    BuildSideCamera(court);
    BuildMainCamera(court);
    OpeningShot& opening = rig.Add<OpeningShot>();
    court.camSwitch = &rig.Add<CamModeSwitchMainScreen>();

    aim.athlete = court.athlete.root;
    aim.ragdollHips = &court.ragdollRig[Bone::hips];
    aim.gameTargets = {cameras.playerTarget, cameras.ragdollTarget};
    aim.sideTargets = {court.sideView->targs[SideViewCameraLook::kPlayerTarget],
                       court.sideView->targs[SideViewCameraLook::kRagdollTarget]};
    aim.blast = court.explosion.root;
    aim.hasStands = court.venue == world::Venue::arena;
    aim.body = cameras.body;
    aim.sideView = opening.sideView = court.sideView;
    opening.aim = &aim;
    aim.gameCam = opening.gameCam = court.gameCam;

    court.hud.camera.OnClick(court.camSwitch, &CamModeSwitchMainScreen::Switch);
    scene.SetLandmark("viewpoint", [main = court.mainCam, side = court.sideCam] {
        return &(main->IsEnabled() ? main : side)->Owner();
    });
}

void WireCameraSwitch(CameraSwitch& cameraSwitch, const Court& court) {
    cameraSwitch.mainCam = court.mainCam;
    cameraSwitch.sideCam = court.sideCam;
    cameraSwitch.moveLine = court.moveLine;
    cameraSwitch.moveLineToRim = court.moveLineToRim;
    cameraSwitch.moveOnCurve = court.moveOnCurve;
    cameraSwitch.ikrays = court.ikRays;
    cameraSwitch.propMove = court.propMove;
}

void WireCameras(Court& court) {
    court.sideView->score = court.score;
    court.camSwitch->Owner().Get<CameraAim>()->recorder = court.recorder;
    WireCameraSwitch(*court.camSwitch, court);
    court.camSwitch->state = court.state;
    court.camSwitch->mainCamJumpButton = court.player.mainButtons.jump;
    court.camSwitch->sideCamJumpButton = court.player.sideButtons.jump;
}

}  // namespace content
