/*
 * Sets up the instant replay in two passes. BuildReplay creates the recorder, the hoop's sound
 * triggers, the pointer backdrop and the pieces of the screen; WireReplay then hands the recorder,
 * the replay button and the view switch their references to the rest of the court. The wiring
 * copies pointers as they stand at that moment, so whatever it reads from the court has to be
 * filled in before it runs.
 */
#include "content/replay/ReplayScreen.h"

#include "content/scenes/Court.h"
#include "content/sound/SoundBank.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/common/Layers.h"
#include "game/player/BBall.h"
#include "game/replay/CamModeSwitch.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/InstantReplayButton.h"
#include "game/replay/Recorder.h"
#include "game/replay/ReplayTriggers.h"

namespace content {
namespace {

// Being a child of the camera, the box moves and turns with it. Its near face lies 9.5 units ahead
// and reaches 50 to each side, about 79 degrees off the axis, which is wider than an ordinary
// field of view. It starts disabled, and the replay button receives it as relpayCollider.
Collider& AddPointerBackdrop(Camera& camera) {
    Object& object = camera.Owner().AddChild("ReplayBackdrop", kForward * 10.0f);
    object.layer = layers::kTouch;
    Collider& collider = AsTrigger(object.Add<BoxCollider>(Vec3{100, 100, 1}));
    collider.SetEnabled(false);
    return collider;
}

// Adds a trigger box with its sounds and a listener of type Sound, which is returned so that the
// caller can set what is particular to it. The recorder pointer is copied here, so the recorder
// must already exist.
template <class Sound>
Sound& AddSoundTrigger(Court& court, Object& parent, Vec3 centre, Vec3 size, SoundSet sounds) {
    Object& object = parent.AddChild("ReplaySound");
    // The centre is a point in the world, so it is set after parenting instead of being passed as
    // an offset from the parent.
    object.SetPosition(centre);
    object.layer = layers::kZone;
    AsTrigger(object.Add<BoxCollider>(size));
    AddSounds(object, sounds);
    Sound& sound = object.Add<Sound>();
    sound.recorder = court.recorder;
    return sound;
}

/// Contacts with the rim and the net are not recorded, so the replay listens for the posed ragdoll and ball.
void AddHoopSounds(Court& court) {
    const Hoop& hoop = court.hoop;
    constexpr float kAcross = 2 * world::kRimRadius;
    AddSoundTrigger<ImpactSoundsReplay>(court, *hoop.rim, world::kRimCentre, {kAcross, 1, kAcross},
                                        SoundSet::rim)
        .id = ImpactSoundsReplay::kCheeringId;
    // A cube with sides of one rim radius, half the rim's width, centred halfway down the net.
    AddSoundTrigger<NetSoundForReplay>(court, *hoop.rim, world::kRimCentre - kUp * (Hoop::kNetLength / 2),
                                       Vec3{world::kRimRadius}, SoundSet::net);
}

// Reads through the ball, the main camera and the hoop, so these must be built by now.
void WireRecorder(Court& court) {
    Recorder& recorder = *court.recorder;
    recorder.characterBoneSource = recorder.player = court.athlete.root;
    recorder.ragdollBoneSource = court.ragdollRig.root;
    recorder.propsArray = court.recordedProps;
    recorder.ballPropsArray = court.recordedBalls;
    recorder.backBoardArray = court.recordedBoardParts;
    recorder.bB = court.hoop.board;
    recorder.brokenBB = court.hoop.brokenBoard;
    recorder.rimPivot = court.hoop.rimPivot;
    recorder.explosion = court.explosion.systems;
    recorder.glassBreak = court.hoop.glassBreakSystems;
    recorder.ball = court.bBall->ballVis;
    recorder.ball2 = court.bBall->me;
    recorder.ballRb = court.bBall->rb;
    recorder.ikRays = court.ikRays;

    recorder.camLook = court.gameCam;
    recorder.playerCamTarget = court.cameras.playerTarget;
    recorder.ragdollTarget = court.cameras.ragdollTarget;
    recorder.floorPlayColl = court.floorSound;
    recorder.crowdSoundController = court.crowdSound;

    // The recorder takes the main camera twice: here as the object that moves, and below as the
    // Camera component.
    recorder.cam = &court.mainCam->Owner();
    recorder.sideCam = court.sideCam;
    recorder.customCam = court.mainCam;
    recorder.camFollow = court.replayCam;
    recorder.camModeSwitch = court.replayScreen.viewSwitch;
}

void WireReplayButton(Court& court) {
    const Hud& hud = court.hud;
    const ReplayScreen& screen = court.replayScreen;
    InstantReplayButton& button = hud.replay.object->Add<InstantReplayButton>();
    hud.replay.OnClick(&button, &InstantReplayButton::Touched);
    button.pPrefs = court.prefs;
    button.score = court.score;
    button.recorder = court.recorder;
    button.moveLine = court.moveLine;
    button.ikRays = court.ikRays;
    button.camSmoothLook = court.gameCam;
    button.ragdoll = court.ragdoll;
    button.helpMenuButton = hud.help.object;
    button.helpMenuReplayButton = hud.helpReplay.object;
    button.slider = screen.slider;
    button.KeyButton = screen.keyButton;
    button.instantReplayButton = hud.replay.object;
    button.camSwitchButton = hud.camera.object;
    button.customDropDown = screen.cameraMenu;
    button.powerBar = hud.powerBar;
    button.ballVis = court.bBall->ballVis;
    button.relpayCollider = screen.collider;
    button.bBallCollider = court.bBall->bBallCollider;
}

}  // namespace

// The order matters. The recorder comes first because the sound triggers, the timeline and the key
// buttons copy its pointer. The controls group comes before the pieces that hang on it, and
// BuildTimeline before BuildCameraPads because it creates the movePad that holds the pads.
void BuildReplay(Court& court) {
    Object& object = court.scene.Create("Recorder");
    AddSounds(object, SoundSet::recorder);
    court.recorder = court.replayCam->recorder = &object.Add<Recorder>();
    court.explosion.root->Add<OnEnableEvent>();
    court.hoop.glassBreak->Add<OnEnableParticle>();
    AddHoopSounds(court);

    court.replayScreen.collider = &AddPointerBackdrop(*court.mainCam);
    court.replayScreen.controls = &AddGroup(*court.hud.replayLayer, "ReplayControls");
    BuildTimeline(court);
    BuildCameraPads(court);
    BuildKeyButtons(court);
    BuildCameraMenu(court);
    BuildVideoMenu(court);
}

void WireReplay(Court& court) {
    WireRecorder(court);
    WireReplayButton(court);
    // Dereferences viewSwitch, which therefore has to be set before the wiring starts.
    WireCameraSwitch(*court.replayScreen.viewSwitch, court);
    court.replayCam->targetObjs = {court.cameras.body, court.hoop.rim, court.bBall->ballVis};
}

}  // namespace content
