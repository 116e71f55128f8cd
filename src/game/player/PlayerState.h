#pragma once

#include "engine/scene/Layers.h"
#include "game/common/Common.h"
#include "game/common/StateMachine.h"

namespace game {

class CrowdSoundController;
class IKRays;
class PlayerAnims;
class Score;
class TutorialScript;

enum class GameState {
    lineDraw,
    idle,
    walking,
    running,
    grounded,
    prepareToJump,
    jumpPose,
    jumpingUp,
    fallingDown,
    onRim,
    hangingOnRim,
};

/// The athlete's phase of play, inferred from a ray to the ground, and the count of its spins and flips.
/// A phase written by another component lasts until the inference next has something to say.
class PlayerState : public Component, public StateMachine<GameState> {
public:
    using GameState = game::GameState;
    using Tutorial = Event<>;
    using CrowdStand = Event<>;

    static inline Tutorial SpinFlip;  ///< The tutorial's spin is done and the body has come to rest.
    static inline CrowdStand Stand;   ///< Once per court: the jump is high enough to raise the crowd.

    Transform* me = nullptr;
    Transform* target = nullptr;  ///< The rim, for the facing flags.
    RigidBody* rb = nullptr;
    PlayerAnims* playerAnims = nullptr;
    Score* score = nullptr;
    TutorialScript* tutorialScript = nullptr;
    IKRays* ikRays = nullptr;
    CrowdSoundController* crowdSoundController = nullptr;
    LayerMask myLayers = kDefaultRaycastLayers;
    REQUIRED_REFERENCES(me, target, rb, playerAnims, score, ikRays, crowdSoundController)

    float dist = 0;  ///< Height above the court.
    float maxDist = 0;
    float previousDist = 0;
    bool check = true;  ///< Turns are counted and the facing flags kept.
    bool crowdStandUp = true;

    Vec3 faceDir;
    bool faceToRim = false;
    bool backToRim = false;

    Vec3 facing, lastPoint;    ///< The body's right axis on the ground plane, now and a frame ago.
    Vec3 facing2, lastPoint2;  ///< Its up axis on the y-z plane.
    float angle = 0, angle2 = 0;
    /// Degrees turned clockwise, counter-clockwise, forwards and backwards.
    float totalRotationsPos = 0, totalRotationsNeg = 0, totalFlipPos = 0, totalFlipNeg = 0;
    /// What each total must exceed to earn its next trick.
    float checkRotationsPos = 360, checkRotationsNeg = 360, checkFlipPos = 360, checkFlipNeg = 360;

    /// Standing, running or crouching for the jump.
    bool IsOnGround() const {
        return StateIs(GameState::grounded) || StateIs(GameState::running) ||
               StateIs(GameState::prepareToJump);
    }

    void OnFrame() override;

private:
    void CountTurns();
    /// Adds `trick` when `total` has passed `threshold`, and moves that on to the next whole turn.
    bool AwardWholeTurn(float total, float& threshold, float& count, int trick);
    void UpdateFacing();
    void InferState();
    Routine TutorialWaitSmooth();
};

}  // namespace game
