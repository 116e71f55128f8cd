/*
 * Sets up the player's control in two passes over the same court. The build pass makes the
 * components and the HUD's handlers, each step using pointers that earlier steps left in the
 * court. The wiring pass hands them what they need from elsewhere, such as the score, the ragdoll,
 * the recorder and the main camera. It must come last, as it copies pointers once and reads
 * through components that the build pass added.
 */
#include "content/hud/Theme.h"
#include "content/player/Pieces.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/MovementLine.h"
#include "game/player/PlayerState.h"
#include "game/player/RunOnCurve.h"
#include "game/player/StartRunButton.h"

namespace content {
namespace {

void BuildButtons(Court& court) {
    const Hud& hud = court.hud;
    StartRunButton& start = *(court.player.startButton = &hud.startControls->Add<StartRunButton>());
    start.moveLine = court.moveLine;
    start.runOnCurve = court.runOnCurve;
    start.me = hud.startControls;
    start.startImage = hud.start.image;
    start.startText = hud.start.face;
    start.colorModeButton = hud.outfit.object;
    start.helpMenuButton = hud.help.object;
    start.helpMenuReplayButton = hud.helpReplay.object;
    start.instantReplayButton = hud.replay.object;
    start.jumpButton = hud.jump.object;
    // Captures the component behind the reference, not a local of this function, so the handler
    // holds for as long as the component lives.
    hud.start.control->onDown = [&start] { start.OnClickDown(); };
    // The mode button goes whatever OnClickUp decides, and only after that has run.
    hud.start.control->onUp = [&start, mode = hud.jumpMode.object] {
        start.OnClickUp();
        mode->SetActive(false);
    };
    // A finger that the system took away starts no run; the next tap does.
    hud.start.control->onCancel = [] {};

    auto& modes = hud.jumpMode.object->Add<SwitchJumpModes>();
    modes.startRunButton = &start;
    modes.buttonImage = hud.jumpMode.image;
    modes.onColor = theme::kTeal;
    modes.offColor = theme::kSlate;

    // The recorder is not filled here: WireButtons finds this component again on the same object
    // and sets it.
    hud.jump.object->Add<JumpButton>().moveOnCurve = court.moveOnCurve;
    // No ray picks a button of the HUD, so the take-off is told which one to hide.
    court.ikRays->jumpButton = hud.jump.object;
    court.moveOnCurve->jumpPower = &hud.powerBar->Add<JumpPowerBar>();
    court.moveOnCurve->jumpPower->power = hud.power;
}

void WireBall(Court& court) {
    BBall& ball = *court.bBall;
    ball.scoreCheckCollider = court.impacts.scoreCheckCollider;
    ball.recorder = court.player.bounceSound->recorder = court.recorder;
    ball.ragdoll = court.ragdoll;
    ball.camModeSwitch = court.camSwitch;
    ball.crowdSoundController = court.crowdSound;
    ball.gameCam = court.gameCam;
    ball.moveLine = court.moveLine;

    ball.powerBar = court.hud.powerBar;
    ball.camSwitchButton = court.hud.camera.object;
    ball.instantReplayButton = court.hud.replay.object;
    ball.helpButton = court.hud.helpReplay.object;
    ball.slider = court.replayScreen.slider;
    ball.keyFrameButton = court.replayScreen.keyButton;
    ball.customDropDown = court.replayScreen.cameraMenu;
    ball.relpayCollider = court.replayScreen.collider;
}

void WireButtons(Court& court) {
    StartRunButton& start = *court.player.startButton;
    start.recorder = court.hud.jump.object->Get<JumpButton>()->recorder = court.recorder;
    start.tutorialScript = court.tutorial;
    start.pPrefs = court.prefs;
    // These pointers are copied once, so BuildTouchButtons must have run before; until then they
    // are null and would stay so here.
    start.fullScreenButton = court.player.mainButtons.jump;
    start.fullScreenButtonSideCam = court.player.sideButtons.jump;
}

}  // namespace

// BuildApproach stores the run component, which BuildFlight, BuildButtons and BindClipEvents copy
// as it stands at their turn; moved ahead of it, they would miss it.
void BuildPlayer(Court& court) {
    player::BuildBody(court);
    player::BuildBall(court);
    player::BuildApproach(court);
    player::BuildFlight(court);
    player::BuildDunk(court);
    player::BuildHandles(court);
    BuildButtons(court);
    player::BindClipEvents(court);
}

void WirePlayer(Court& court) {
    PlayerState& state = *court.state;
    RunOnCurve& run = *court.runOnCurve;
    MoveOnCurve& jump = *court.moveOnCurve;
    IKRays& rays = *court.ikRays;

    state.score = jump.score = rays.scripts.score = court.score;
    state.tutorialScript = run.tutorialScript = rays.scripts.tutorialScript = court.tutorial;
    run.ragdoll = jump.ragdoll = rays.scripts.ragdoll = court.ragdoll;
    jump.recorder = rays.scripts.recorder = court.recorder;
    jump.look = rays.scripts.sLook = court.sLook;
    court.moveLine->cam = court.moveLineToRim->camMain = jump.cam = rays.cam = court.mainCam;

    state.crowdSoundController = court.crowdSound;
    run.propMove = court.propMove;
    jump.tripZone = court.impacts.tripZoneCollider;
    rays.scripts.gameCam = court.gameCam;
    rays.rimColl = court.impacts.rimColl;
    WireBall(court);
    WireButtons(court);

    // The choice is made at each call of this function: the root while it is active, the ragdoll's
    // hips while it is not. It holds plain pointers, so both objects must outlive the landmark.
    court.scene.SetLandmark("athlete", [root = court.athlete.root, hips = &court.ragdollRig[Bone::hips]] {
        return root->IsActive() ? root : hips;
    });
}

}  // namespace content
