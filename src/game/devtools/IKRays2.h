#pragma once

#include "game/common/Common.h"

namespace game {

class BBall;
class IKControl;
class MoveOnCurve;
class PlayerAnims;
class PlayerState;
class RagdollScript;
class RunOnCurve;
class SmoothLookAt;

/// An earlier, smaller player controller, kept for development. It drags limbs, spins the body and carries
/// the ball, but knows no tricks and no dunk, and it drops the athlete as a ragdoll whenever it is not on the
/// rim.
class IKRays2 : public Component {
public:
    struct Scripts {
        PlayerAnims* anims = nullptr;
        PlayerState* state = nullptr;
        IKControl* ikControl = nullptr;
        BBall* bBall = nullptr;
        SmoothLookAt* sLook = nullptr;
        RagdollScript* ragdoll = nullptr;
        RunOnCurve* runOnCurve = nullptr;
        MoveOnCurve* moveOnCurve = nullptr;
    };
    struct Player {
        Transform* playerObj = nullptr;
        RigidBody* playerRb = nullptr;
    };
    struct Ball {
        Transform* ball = nullptr;
        Transform *rHandBallMark = nullptr, *lHandBallMark = nullptr;
        Vec3 relativePoint;  ///< In the space of the athlete's root.
        float damper = 0;    ///< Half the width of the band in which both hands hold it.
        Vec3 offset;
        float smooth = 1;
        float maxDist = 5;  ///< A hand farther from the ball than this cannot take it.
        float rHandDist = 0, lHandDist = 0;
    };
    struct Handles {
        Transform *lHandHandle = nullptr, *rHandHandle = nullptr;
        Transform *lFootHandle = nullptr, *rFootHandle = nullptr;
    };
    struct MouseInfo {
        float speedX = 0, speedY = 0, speed = 0;
    };

    Scripts scripts;
    Player player;
    Ball ball;
    Handles handles;
    MouseInfo mouse;
    Camera* cam = nullptr;
    Transform* rimTarget = nullptr;
    REQUIRED_REFERENCES(scripts.anims, scripts.state, scripts.ikControl, scripts.bBall, scripts.sLook,
                        scripts.ragdoll, scripts.runOnCurve, scripts.moveOnCurve, player.playerObj,
                        player.playerRb, ball.ball, ball.rHandBallMark, ball.lHandBallMark,
                        handles.lHandHandle, handles.rHandHandle, handles.lFootHandle, handles.rFootHandle,
                        cam, rimTarget)

    float angDrag = 20, playerSpinDrag = 1.5f;

    Transform* handle = nullptr;  ///< What the finger holds.
    Object* jumpButton = nullptr;
    bool playerHit = false, jumpButtonHit = false, handleHit = false, lHandleHit = false, rHandleHit = false;
    bool ballHit = false, ragdollHit = false;
    bool lHandOnce = true, rHandOnce = true;
    bool wasLeft = false, wasRight = false;  ///< The last hand to take the ball alone.
    Vec3 objVelocity, objPrevious;
    Ray ray;
    float rimDistance = 0;
    float distanceOffset = 0;

    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void Pick();
    void PickLimb(Transform* limbHandle);
    void Release();
    void LetGoOfBody();
    void ClearPick();
    void Flick(float flipScale);
    void TakeBallLeft();
    void TakeBallRight();
    void SeatBall(Transform& mark);

    Routine Antic();
    Routine DragObject();
    Routine SpinObject();
    Routine BallGrab();
    void MeasureSpeeds();
    /// The point under the pointer at the athlete's distance from the camera, plus `offset`.
    Vec3 PointerPoint(float offset = 0);
};

}  // namespace game
