#pragma once

#include "content/World.h"
#include "content/arena/Effects.h"
#include "content/arena/Hoop.h"
#include "content/athlete/Motion.h"
#include "content/athlete/Outfit.h"
#include "content/athlete/Skeleton.h"
#include "content/hud/Hud.h"
#include "content/impacts/Impacts.h"
#include "content/player/Player.h"
#include "content/props/Props.h"
#include "content/replay/Cameras.h"
#include "content/replay/ReplayScreen.h"

namespace game {
class BBall;
class CamModeSwitchMainScreen;
class CrowdSoundController;
class FloorPlayColl;
class FollowTargetFromHere;
class HelpScreens;
class IKControl;
class IKRays;
class MoveOnCurve;
class MovementLine;
class MovementLineToRim;
class PlayerAnims;
class PlayerPrefScript;
class PlayerState;
class PropMove;
class RagdollScript;
class Recorder;
class RunOnCurve;
class Score;
class SideViewCameraLook;
class SmoothLookAt;
class SmoothLookFrame;
class TutorialScript;
}  // namespace game

namespace content {

/// Everything on a court that one piece must know of another. A court is made in two passes: each piece's
/// Build function makes its objects and fills in its part here, then its Wire function points its own
/// components at the parts of the others.
struct Court {
    Scene& scene;
    world::Venue venue;

    // The place
    Hoop hoop;
    Effect explosion;  ///< The ball's.

    // The athlete's body
    Skeleton athlete;
    Skins skins{};
    Motion motion;

    // Player control
    PlayerControl player;
    PlayerState* state = nullptr;
    PlayerAnims* anims = nullptr;
    IKControl* ikControl = nullptr;
    IKRays* ikRays = nullptr;
    MovementLine* moveLine = nullptr;
    MovementLineToRim* moveLineToRim = nullptr;
    RunOnCurve* runOnCurve = nullptr;
    MoveOnCurve* moveOnCurve = nullptr;
    BBall* bBall = nullptr;

    // The ragdoll and what it hits
    Impacts impacts;
    Skeleton ragdollRig;
    RagdollScript* ragdoll = nullptr;

    // Score and sound
    PlayerPrefScript* prefs = nullptr;
    Score* score = nullptr;
    CrowdSoundController* crowdSound = nullptr;
    FloorPlayColl* floorSound = nullptr;

    // Props
    PropMove* propMove = nullptr;
    Props props;

    // Cameras and replay
    Camera* mainCam = nullptr;
    Camera* sideCam = nullptr;
    SmoothLookFrame* gameCam = nullptr;
    SideViewCameraLook* sideView = nullptr;
    SmoothLookAt* sLook = nullptr;
    FollowTargetFromHere* replayCam = nullptr;
    CamModeSwitchMainScreen* camSwitch = nullptr;
    Cameras cameras;
    Recorder* recorder = nullptr;
    ReplayScreen replayScreen;

    // Screens
    Hud hud;
    HelpScreens* help = nullptr;
    TutorialScript* tutorial = nullptr;

    // What the Build functions hand to the score and the recorder

    /// By preference slot: the objects that stay hidden until that slot is unlocked.
    std::map<int, std::vector<Object*>> unlockGroups;
    /// All that can move, parents first.
    std::vector<Transform*> recordedProps, recordedBalls, recordedBoardParts;
};

}  // namespace content
