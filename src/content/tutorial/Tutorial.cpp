#include "content/tutorial/Tutorial.h"

#include "content/tutorial/Pieces.h"
#include "engine/physics/Collider.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/frontend/TutorialColliders.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/MovementLine.h"
#include "game/player/RimTriggers.h"
#include "game/props/PropMove.h"

namespace content {
namespace {

/// From the rim: where the ball of a straight, upright fall is when the hand should go for it.
constexpr Vec3 kHoopTriggerCentre{0, 0, -6}, kHoopTriggerSize{24, 8, 22};

/// Stands in for the ground that lines are drawn on, so that wherever it is touched the run is the same.
void BuildFloor(Court& court) {
    TutorialScript& script = *court.tutorial;
    script.groundCollider1 = court.impacts.floor->Get<Collider>();
    script.groundCollider2 = court.impacts.groundCheck->Get<Collider>();

    Object& floor = Hidden(*(script.tutFloor = &court.scene.Create("Tutorial floor")));
    floor.layer = layers::kGroundCheck;
    floor.tag = tags::kStadium;  // The dribble sounds on it.
    const Bounds ground = script.groundCollider2->WorldBounds();
    AsTrigger(floor.Add<BoxCollider>(ground.Max() - ground.Min(), (ground.Max() + ground.Min()) / 2.0f));
    floor.Add<TutorialFloorCollider>().movementLine = court.moveLine;

    script.touchLocation = &Hidden(court.scene.Create("Tutorial spot", MovementLine::kTutorialPoint));
    court.scene.SetLandmark("tutorialSpot", *script.touchLocation);
}

void BuildHoopTrigger(Court& court) {
    Object& trigger = Hidden(court.scene.Create("Tutorial hoop trigger", world::kRimCentre));
    trigger.layer = layers::kZone;
    AsTrigger(trigger.Add<BoxCollider>(kHoopTriggerSize, kHoopTriggerCentre));
    trigger.Add<TutorialHoopCollider>().ikRays = court.ikRays;

    // A low jump halts within reach of all these, and any of them would end the lessons in the air.
    court.tutorial->hoopsColliders = {&trigger, &court.player.guide->Owner(), &court.impacts.rimColl->Owner(),
                                      court.impacts.boardTrigger};
}

void PointAtCourt(Court& court) {
    TutorialScript& script = *court.tutorial;
    script.camModeSwitch = court.camSwitch;
    script.score = court.score;
    script.pPrefScript = court.prefs;
    script.ikRays = court.ikRays;
    script.runOnCurve = court.runOnCurve;
    script.moveOnCurve = court.moveOnCurve;
    script.bBall = court.bBall;
    script.hudCam = court.sideCam;
    script.me = court.athlete.root;
    script.upRightRotation = LookRotation(WithY(world::kRimCentre - MovementLine::kTutorialPoint, 0));
    script.target = court.moveOnCurve->endTarget;
    script.fullscreenCollider = court.player.sideButtons.jump;
    script.ballCollider = court.player.sideButtons.ball;

    const Hud& hud = court.hud;
    script.replay = hud.replayLayer;
    script.restart = hud.restart.object;
    script.startRun = hud.startControls;
    script.replayButton = hud.replay.object;
    script.helpButton = hud.help.object;
    script.camModeButton = hud.camera.object;
    script.colorModeButton = hud.outfit.object;
    script.dunkTracker = hud.scoreboard;
    script.otherControls = {hud.jumpMode.object, hud.spawnLayer, &court.propMove->Owner()};
}

}  // namespace

void BuildTutorial(Court& court) {
    TutorialScript& script = *(court.tutorial = &court.hud.tutorialLayer->Add<TutorialScript>());
    PointAtCourt(court);
    BuildFloor(court);
    BuildHoopTrigger(court);

    // Back to front
    Object& screen = *(script.tutorialScreen = &Hidden(AddGroup(*court.hud.tutorialLayer, "Lessons")));
    tutorial::BuildGestures(court, screen);
    tutorial::BuildTrickOverlay(court, screen);
    tutorial::BuildEndScreen(court, screen);
    tutorial::BuildTouchField(court, screen);
    tutorial::BuildHintPanel(court, screen);
}

}  // namespace content
