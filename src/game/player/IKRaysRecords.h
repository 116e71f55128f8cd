#pragma once

#include "game/common/Common.h"

namespace game {

class BBall;
class LeftHandState;
class MoveOnCurve;
class MovementLine;
class PlayerAnims;
class PlayerState;
class RagdollScript;
class Recorder;
class RightHandState;
class RunOnCurve;
class Score;
class SmoothLookAt;
class SmoothLookFrame;
class TutorialScript;

enum class Hands { both, left, right };

/// The records of `IKRays`.
namespace ikrays {

struct Scripts {
    Recorder* recorder = nullptr;
    MovementLine* moveline = nullptr;
    Score* score = nullptr;
    PlayerAnims* anims = nullptr;
    LeftHandState* lHandState = nullptr;
    RightHandState* rHandState = nullptr;
    PlayerState* state = nullptr;
    BBall* bBall = nullptr;
    SmoothLookAt* sLook = nullptr;
    SmoothLookFrame* gameCam = nullptr;
    RagdollScript* ragdoll = nullptr;
    RunOnCurve* runOnCurve = nullptr;
    MoveOnCurve* moveOnCurve = nullptr;
    FullBodyIk* ik = nullptr;
    HandInteractions* interaction = nullptr;
    InteractionTarget* ballTarget = nullptr;
    InteractionTarget* facingRimTarget = nullptr;
    InteractionTarget* backwardRimTarget = nullptr;
    LookAtIk* lookAt = nullptr;
    TutorialScript* tutorialScript = nullptr;  ///< Optional.
};

struct Player {
    Transform* playerObj = nullptr;  ///< The root; inactive once the ragdoll has taken over.
    RigidBody* playerRb = nullptr;
    Transform *lHand = nullptr, *rHand = nullptr;
    Transform* headMark = nullptr;
    Effector *lHandIK = nullptr, *rHandIK = nullptr;
    Transform *lBend = nullptr, *rBend = nullptr;  ///< The elbows' bend goals.
    Transform *lShoulder = nullptr, *rShoulder = nullptr, *neck = nullptr;
    Transform *leftHandEndPos = nullptr, *rightHandEndPos = nullptr;  ///< The wrists' poses on the rim.
    Transform *leftHandEndPosBackward = nullptr, *rightHandEndPosBackward = nullptr;
    /// How far the ball may be dragged from a shoulder or from the neck, in world units.
    float rightArmExtendLimit = 10, leftArmExtendLimit = 10, bothHandsExtenLimit = 6;
};

struct Ball {
    /// A `relativePoint` that leaves no doubt which side the ball is on.
    static constexpr Vec3 kFarRight{5, 0, 0};

    Transform* ball = nullptr;     ///< The logical ball: dragged, carries the grip targets, and collides.
    Transform* ballVis = nullptr;  ///< The visible ball: sits in a hand until it is let go.
    Transform *rHandBallMark = nullptr, *lHandBallMark = nullptr;
    Vec3 ballPos;
    Vec3 relativePoint;  ///< In chest space and metres, like the thresholds below.
    bool canSwitch = true;
    /// How far to a side the ball changes hands: in front, above the head, behind the back.
    double damper = 0.42, damperAboveHead = 0.25, damperBehindBack = 0.15;
    double bothHandRange = 0.075f;
    double aboveHeadY = 0.47;
    Vec3 ballDirection;
    float ballDistance = 0;
};

struct Handles {
    Transform *lHandHandle = nullptr, *rHandHandle = nullptr;
    Transform *lFootHandle = nullptr, *rFootHandle = nullptr;
    Transform *lElbowHandle = nullptr, *rElbowHandle = nullptr;
    float handleWeight = 0;
};

struct MouseInfo {
    float speedX = 0, speedY = 0;
    float spinDamp = 10;  ///< Slower drags neither spin nor flip.
};

}  // namespace ikrays
}  // namespace game
