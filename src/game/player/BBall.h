#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class AudioClipsScript;
class CamModeSwitchMainScreen;
class CrowdSoundController;
class IKRays;
class MovementLine;
class RagdollScript;
class Recorder;
class SmoothLookFrame;

/// The basketball: which hand holds it, and how it ends the run by bouncing, exploding and handing over to
/// the replay.
class BBall : public Component {
public:
    enum class BallState { rightHand, leftHand, bothHands, loose, dribble, toss };
    using ReplayStart = Event<>;

    static inline ReplayStart StartReplay;

    BallState currentBallState = BallState::rightHand;
    float lastStateChange = 0, lastBothHandStateChange = 0;
    bool wasLeft = false, wasRight = true, wasBoth = false;  ///< Who held it last; exactly one is set.

    Transform* me = nullptr;  ///< The logical ball.
    Transform* ballVis = nullptr;
    RigidBody* rb = nullptr;
    Transform* player = nullptr;
    Collider* bBallCollider = nullptr;
    Collider* scoreCheckCollider = nullptr;  ///< Enabled for as long as no basket has been made.
    Object* explosionEffect = nullptr;
    SoundHolder sounds;  ///< 0 is the explosion; the others are bounces.
    int soundNum = 0;

    float power = 10, radius = 50;  ///< Of the explosion.
    int bounceCount = 0;
    bool startCountDown = true;
    bool exploded = false;
    bool explodeSafe = false;

    Recorder* recorder = nullptr;
    RagdollScript* ragdoll = nullptr;
    IKRays* ikRays = nullptr;
    CamModeSwitchMainScreen* camModeSwitch = nullptr;
    CrowdSoundController* crowdSoundController = nullptr;
    SmoothLookFrame* gameCam = nullptr;
    MovementLine* moveLine = nullptr;

    // What the hand-over to the replay shows and hides
    Object* slider = nullptr;
    Object* keyFrameButton = nullptr;
    Object* powerBar = nullptr;
    Object* camSwitchButton = nullptr;
    Object* instantReplayButton = nullptr;
    Object* customDropDown = nullptr;
    Object* helpButton = nullptr;
    Collider* relpayCollider = nullptr;
    REQUIRED_REFERENCES(me, ballVis, rb, player, bBallCollider, scoreCheckCollider, explosionEffect, recorder,
                        ragdoll, ikRays, camModeSwitch, crowdSoundController, gameCam, moveLine, slider,
                        keyFrameButton, powerBar, camSwitchButton, instantReplayButton, customDropDown,
                        helpButton, relpayCollider)

    void SetCurrentBallState(BallState state);
    bool BallStateIs(BallState state) const { return currentBallState == state; }
    float GetStateTime() const { return GameTime() - lastStateChange; }
    float GetBothHandStateTime() const { return GameTime() - lastBothHandStateChange; }

    /// Takes the ball out of the hands: it becomes loose and falls from where it is seen.
    void LetGo();
    void SlamDown();
    void Explode();
    /// The explosion of a ball that has stopped bouncing or has left the court.
    void ExplodeSafe();
    /// The timer behind `ExplodeSafe`.
    Routine SureToExplode();

    void OnFirstFrame() override;
    void OnCollisionEnter(Collider& other) override;

private:
    void ShowExplosion();
    void ReleaseRagdollFromRim();
    void Blast(bool spareBallMake);
    Routine EndRecording();
    void HandOverToReplay();
};

/// Plays a bounce when the visible ball meets the ground: while dribbled, loose or stepped through a replay.
class BallFloorTrigger : public Component {
public:
    Recorder* recorder = nullptr;
    AudioClipsScript* clipScript = nullptr;
    int frame = 0;  ///< The replay frame of the last bounce.
    REQUIRED_REFERENCES(recorder, clipScript)

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
