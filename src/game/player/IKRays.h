#pragma once

#include <array>

#include "game/common/Common.h"
#include "game/player/IKRaysRecords.h"
#include "game/player/TrickTable.h"

namespace game {

/// The player controller: turns touches into what the body and the ball do, from the run-up to the dunk or
/// the crash. Each section below has a source file of its own.
class IKRays : public Component {
public:
    using Scripts = ikrays::Scripts;
    using Player = ikrays::Player;
    using Ball = ikrays::Ball;
    using Handles = ikrays::Handles;
    using MouseInfo = ikrays::MouseInfo;
    using TutorialBallGrab = Event<>;

    static inline TutorialBallGrab TutBallGrab;  ///< The gesture that the tutorial asks for has been made.

    Scripts scripts;
    Player player;
    Ball ball;
    Handles handles;
    MouseInfo mouse;

    // Picking, releasing and the crash (IKRays.cpp)

    Camera* cam = nullptr;
    Transform* ballBone = nullptr;
    Object* mainCamPlayerButton = nullptr;
    Object* mainCamBallFollowButton = nullptr;
    Object* sideViewPlayerButton = nullptr;
    Object* sideViewBallButton = nullptr;

    Transform* handle = nullptr;   ///< What the running gesture holds.
    Object* jumpButton = nullptr;  ///< The one last touched.
    Ray ray;
    bool playerHit = false, jumpButtonHit = false, ballHit = false;
    bool handleHit = false, lHandleHit = false, rHandleHit = false;
    bool lFootHandleHit = false, rFootHandleHit = false;
    bool ballTouch = false;  ///< The ball has been picked at least once.
    bool checkBallOnce = true, runOneTime2 = true;
    bool tutorial = false;
    Vec3 ArmRayOriginL, ArmRayOriginR, ArmRayOriginB;
    Vec3 ballDir;
    Vec3 currentBallPos, currentBallVisPos;  ///< At the moment the ball was let go.

    void StartRagdoll();
    void InitiateBallRightHand();
    void StartBallBoneAdjRight();
    void StartBallBoneAdjLeft();
    void StopBallBoneAdj();

    // Limb drags, spins, flips and the take-off (IKRaysBody.cpp)

    float angDrag = 20, playerSpinDrag = 1.5f;
    float anticFlipScale = 0.25f, anticSpinScale = 0.5f;
    float camDistance = 0;
    Vec3 objVelocity, objPrevious;
    bool playerControl = false;  ///< Something has been touched since the take-off.
    bool runSpin = true;         ///< No body gesture runs.
    bool spinOnce = false, stopSpin = false;
    bool runningNow = false;  ///< An arm is being eased out of the head.

    Routine DragObject();
    Routine SpinObject();
    /// The take-off.
    void Antic();
    Routine AnticFlipTime(float time, float time2);
    Routine CameraDown();
    Routine FadeInLookAt();
    Routine SpinObjectArmTouch(Collider* head, Collider* arm);

    // The ball in the hands (IKRaysBall.cpp, IKRaysBallSet.cpp)

    Transform* chestBone = nullptr;
    Transform* rimTarget = nullptr;
    // How the logical ball, which carries the grip targets, is turned against the body. Not of unit length.
    Quat leftHandInside = QuatXyzw(0.1f, -0.6f, -0.6f, -0.6f);
    Quat leftHandOutside = QuatXyzw(0.1f, 0.5f, -0.3f, -0.8f);
    Quat rightHandInside = QuatXyzw(0.3f, 0, 1, 0.1f);
    Quat rightHandOutside = QuatXyzw(0.7f, 0.4f, 0.4f, -0.4f);
    Quat bothHandsLeft = QuatXyzw(-0.2f, 0.2f, -0.7f, -0.7f);
    Quat bothHandsRight = QuatXyzw(-0.3f, -0.4f, -0.8f, -0.2f);
    Quat rightHandUp = QuatXyzw(0.3f, -0.8f, -0.9f, 0.3f);
    Quat rightHandMid = QuatXyzw(-0.7f, -0.5f, -0.9f, -0.3f);
    Quat rightHandDown = QuatXyzw(-0.8f, 0.3f, -0.3f, -0.5f);
    Quat leftHandUp = QuatXyzw(-0.4f, -0.2f, 0.4f, -0.8f);
    Quat leftHandMid = QuatXyzw(-0.4f, -0.2f, 0.4f, -0.8f);
    Quat leftHandDown = QuatXyzw(-0.2f, 0.3f, -0.5f, -0.1f);
    Quat bothHandsUp = QuatXyzw(0.8f, -0.5f, -0.9f, -0.3f);
    Quat bothHandsDown = QuatXyzw(-0.8f, 0.3f, -1, -0.5f);
    Quat bothHandsBehindHeadDown = QuatXyzw(-1, 0.7f, -1, -0.8f);
    Quat bothHandsBehindBackDown = QuatXyzw(-1, 0.7f, -1, -0.8f);

    bool runRotate = true;
    bool runBallGrab = true;  ///< No ball drag runs.
    Vec3 visRelative;         ///< The visible ball in chest space.
    Vec3 chestBonePosition;
    Vec3 playerMoveDir, lastPos;
    float ballRelX = 0, ballRelZ = 0;
    float yLerpScale = 0, yLerpScaleAdj1 = 0, yLerpScaleAdj2 = 0;
    float rimDistance = 0;  ///< From `handle` to `rimTarget`.
    Vec3 mouseStart, ballGrabStart, lastMouse;
    float distanceOffset = 0;  ///< How much deeper than the athlete the dragged ball lies.

    Routine BallRot();
    Routine BallGrab();
    Vec3 GetStartPoint();
    /// Keeps the logical ball within reach and out of the body, and returns where it is.
    Vec3 BallPositioning(Hands hand);
    void BallSet();
    void BallSetUp();
    void BallSwitchAround();

    // Animation layer blends (IKRaysBlends.cpp)

    bool stopFadeInBody = false;
    float maxBallHeight = 1.5f;

    Routine FadeInBodyBlend();
    Routine FadeInAfterPoseBlend();
    Routine FadeOutBodyBlend();
    Routine BlendOutArmReleaseWeights(int layer);
    void AfterPoseBlend();
    void FadeInShoulderBlend();
    void StartBlendOut();

    // Hand switches (IKRaysSwitch.cpp)

    bool wasLeft = false, wasRight = false;   ///< Who had the ball before both hands took it.
    bool lHandOnce = true, rHandOnce = true;  ///< The ball may pass into that hand.
    bool startBothHands = false;
    bool startLeftSwitch = false, startRightSwitch = false, startBothSwitch = false;
    bool rightBehindBack = false, leftBehindBack = false;

    void SwitchCheck();
    void Lhand() { TakeInOneHand(Hands::left); }
    void Rhand() { TakeInOneHand(Hands::right); }
    void BothHands();
    Routine SwitchToLeftHand() { return SwitchToOneHand(Hands::left); }
    Routine SwitchToRightHand() { return SwitchToOneHand(Hands::right); }
    Routine SwitchToBothHands();
    void canBeTwoHands() { startBothHands = false; }

    // Swipe tricks (IKRaysTricks.cpp)

    // Shares of the screen: the box around the athlete, the travel of a far swipe, the sideways band.
    float offsetScaleX = 0.1f, offsetScaleY = 0.1f, deadZoneScale = 0.15f, slotScale = 0.2f;
    int trickNum = 0;
    bool canTrickSound = true;
    bool runningTrick = false;

    Routine RunTrick();
    /// Plays the sound and clears the body layer for a trick.
    void BeginTrick();
    /// Lets go of the ball's grip targets and has the holding hand perform `trick`.
    void PlayTrick(int trick);
    void StartRightBallTouch();
    void StartLeftBallTouch();
    void StartBothBallTouchRight();
    void StartBothBallTouchLeft();
    Routine BallFollowDuringTrick();

    // Hands to the rim and the dunk (IKRaysRim.cpp)

    std::array<Transform*, 15> rimTargetPos{};  ///< The first is the point that ball and gaze aim at.
    Collider* rightHandColl = nullptr;
    Collider* leftHandColl = nullptr;
    Collider* rimColl = nullptr;
    RigidBody* ballVisRb = nullptr;
    float slamDistance = 0;
    Vec3 ballStart;
    bool lToRim = false, rToRim = false, bothToRim = false;
    bool runOneTime = true, ballDirOnce = true;

    void StartLeftHand(Vec3 start) { StartRoutine(LeftToRim(start)); }
    void StartRightHand(Vec3 start) { StartRoutine(RightToRim(start)); }
    void StartBothHands(Vec3 start) { StartRoutine(BothToRim(start)); }
    Routine LeftToRim(Vec3 start) { return ToRim(start, &lToRim); }
    Routine RightToRim(Vec3 start) { return ToRim(start, &rToRim); }
    Routine BothToRim(Vec3 start) { return ToRim(start, &bothToRim); }
    Routine TurnOnHandColliders(Hands setUp);
    Routine BallRelease();
    Routine HandsOnRim();
    void BallDunkPos();

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    REQUIRED_REFERENCES(scripts.recorder, scripts.moveline, scripts.score, scripts.anims, scripts.lHandState,
                        scripts.rHandState, scripts.state, scripts.bBall, scripts.sLook, scripts.gameCam,
                        scripts.ragdoll, scripts.runOnCurve, scripts.moveOnCurve, scripts.ik,
                        scripts.interaction, scripts.ballTarget, scripts.facingRimTarget,
                        scripts.backwardRimTarget, scripts.lookAt, player.playerObj, player.playerRb,
                        player.headMark, ball.ball, ball.ballVis, cam, ballBone, chestBone, rimTarget,
                        rimTargetPos[0], rightHandColl, leftHandColl, rimColl, ballVisRb, mainCamPlayerButton,
                        mainCamBallFollowButton, sideViewPlayerButton, sideViewBallButton)

private:
    Animator& Anim() const;
    bool AthleteShown() const { return player.playerObj->IsActive(); }
    RigidBody* HandleBody() const;
    /// The point under the finger that lies `offset` beyond the athlete.
    Vec3 PointerPoint(float offset);
    void GuardAgainstFall();
    void Pick();
    void PickLimb(Transform* limbHandle, bool* sideFlag);
    void Release();
    void ReleaseBody();
    void ClearPick();
    void ShowAirButtons();
    void LetBallGo();
    Routine ShiftBallBone(float x);

    void DragLimbTo(Vec3 point);
    void BeginBodyGesture();
    void MeasurePointerSpeeds();
    void TurnBody();

    /// Nothing when the ball is loose.
    std::optional<Hands> HoldingHands() const;
    /// The hands that a drag moves the ball with, if any.
    std::optional<Hands> DraggingHands() const;
    void OrientBall(Hands hands);
    void BeginBallDrag();
    void ApplyDepthRules(Vec3 local);
    void SeatVisibleBall(Transform* mark);
    Vec3 ReachOrigin(Hands hands) const;
    Transform* BallMark(Hands hand) const {
        return hand == Hands::left ? ball.lHandBallMark : ball.rHandBallMark;
    }
    Routine SetBallAfterPause();
    void PlaceBallAtPointer(Hands hands);
    Routine SwitchBallAround();

    /// Starts a hand's interaction with the ball; false when it already has hold of it.
    bool ReachForBall(Hands hand);
    void PassToOneHand(Hands hand);
    void PassToBothHands();
    void TakeInOneHand(Hands hand);
    Routine SwitchToOneHand(Hands hand);
    int ArmReleaseLayer(Hands arm) const;

    void ReportSwipeToTutorial(const Swipe& swipe);
    void CatchBall(Hands hand, bool withBoth);
    Routine PutBallWhereSeen();

    Vec3 RimPoint() const { return rimTargetPos[0]->Position(); }
    Routine ToRim(Vec3 start, bool* flag);
    void ReachForRim(Hands hands);
    void PutHandOnRim(Hands hand);
};

}  // namespace game
