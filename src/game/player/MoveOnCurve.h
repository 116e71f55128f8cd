#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class BBall;
class IKControl;
class IKRays;
class JumpPowerBar;
class PlayerState;
class RagdollScript;
class Recorder;
class RunOnCurve;
class Score;
class SmoothLookAt;

/// The jump: a touch arms it, holding charges it, and the jump clip's event sends the athlete along a curve
/// to a landing target beside the rim.
class MoveOnCurve : public Component {
public:
    using StartScore = Event<>;
    using Tutorial = Event<>;

    static inline StartScore ScoreStart;  ///< Take-off.
    static inline Tutorial PowerBar;      ///< The court's first charge begins, and again when it ends.

    Transform* me = nullptr;
    RigidBody* rb = nullptr;
    Animator* anim = nullptr;
    Transform* ballVis = nullptr;
    SoundHolder sounds;  ///< 0 is the whoosh; one of the others goes with it.

    Transform* starter = nullptr;
    Transform* mid = nullptr;    ///< The curve's control point.
    Transform* ender = nullptr;  ///< The curve's end; it follows `endTarget`.
    Transform* endTarget = nullptr;
    Transform* targetObjLeft = nullptr;   ///< The landing spot for a take-off from `rightSide`.
    Transform* targetObjRight = nullptr;  ///< And for one from `leftSide`.

    Collider* leftSide = nullptr;
    Collider* rightSide = nullptr;
    Collider* tripZone = nullptr;
    Collider* nearHoopColl = nullptr;   ///< The space that the descent must avoid.
    Collider* playerRefColl = nullptr;  ///< A probe put where the athlete will come down.
    Transform* playerRefCube = nullptr;

    Camera* cam = nullptr;
    LayerMask myMask = kDefaultRaycastLayers;
    SmoothLookAt* look = nullptr;
    JumpPowerBar* jumpPower = nullptr;
    Score* score = nullptr;
    Recorder* recorder = nullptr;
    PlayerState* state = nullptr;
    BBall* bBall = nullptr;
    RagdollScript* ragdoll = nullptr;
    RunOnCurve* runOnCurve = nullptr;
    IKRays* ikRays = nullptr;
    IKControl* ikControl = nullptr;
    FullBodyIk* fbik = nullptr;
    REQUIRED_REFERENCES(me, rb, anim, ballVis, starter, mid, ender, endTarget, targetObjLeft, targetObjRight,
                        leftSide, rightSide, tripZone, nearHoopColl, playerRefColl, playerRefCube, cam, look,
                        jumpPower, score, recorder, state, bBall, ragdoll, runOnCurve, ikRays, ikControl,
                        fbik)

    // The charge
    bool playerHit = false;  ///< The jump is armed.
    float power = 0;         ///< 0..1
    bool powerUp = true;
    float speedX = 0, speedY = 0;
    float speed = 0;  ///< Of the finger while charging.
    bool runPowerOnce = true, runTutorialPowerOnce = true, runTutorialPowerOnce2 = true;

    // The flight
    bool toss = false;       ///< Flying.
    float trvlSpeed = 0;     ///< t on the curve.
    float moveSpeed = 0;     ///< t per second.
    float speedScale = 0;    ///< Growth of `moveSpeed` per second.
    float moveSpeedInc = 0;  ///< Its extra growth while falling.
    Vec3 startPos;
    float heightHelp = 30;  ///< Extra height, earned by the dunk streak.
    Vec3 addY{0, 5, 0};     ///< The athlete flies this far above the curve until it nears the end.
    Vec3 previous, velocity, dir;
    float faceScale = 0, surpriseScale = 0;

    // The landing adjustment
    bool playerLeftSideOfRimJump = false, playerRightSideOfRimJump = false;
    float distToEnd = 0;
    bool checkOnce = true;
    Vec3 adjStart, startLandingAdjSpot, adjUp;
    float moveAmount = 0.1f;  ///< How far from the landing target toward `adjStart` the probe is put.
    bool tutorial = false;

    bool smoothIk = false;
    int soundNum = 0;

    /// Places the control point and sets the flight's rate, from the charge.
    void TossHeight();
    void IKOff();
    void PlayTrickSound();
    static Vec3 Bezier(Vec3 start, Vec3 control, Vec3 end, float t);

    // Clip events
    void RunJumpCurve();  ///< Take-off.
    void TrickReset(int completedTrick);
    void AfterPoseBlend();
    void StartRightBallTouch();
    void StartLeftBallTouch();
    void StartBothBallTouchRight();
    void StartBothBallTouchLeft();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Charge();
    void TryToArm();
    Routine RunPowerBar();
    void Fly();
    void EndFlight();
    void AdjustLanding();
    void IKSmooth();
    Routine IKSmoothOff();
};

}  // namespace game
