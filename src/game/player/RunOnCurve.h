#pragma once

#include "game/common/Common.h"

namespace game {

class BBall;
class IKRays;
class MovementLine;
class MovementLineToRim;
class PlayerAnims;
class PlayerState;
class PropMove;
class RagdollScript;
class TutorialScript;

/// Steers the run-up: a marker moves along the drawn line and then the rim line, the athlete turns to face
/// it, and the run clip's own motion does the rest.
class RunOnCurve : public Component {
public:
    Transform* lookObj = nullptr;  ///< The marker.
    Transform* player = nullptr;
    Transform* ballVis = nullptr;
    Transform* underRim = nullptr;
    Vec3 playerOffset;      ///< From a curve on the floor up to the athlete's root.
    float controlTime = 1;  ///< Roughly the marker's own speed.
    float rotSpeed = 5;

    MovementLine* moveLine = nullptr;
    MovementLineToRim* moveLineToRim = nullptr;
    PlayerState* state = nullptr;
    PlayerAnims* anims = nullptr;
    BBall* bBall = nullptr;
    RagdollScript* ragdoll = nullptr;
    IKRays* ikRays = nullptr;
    TutorialScript* tutorialScript = nullptr;
    PropMove* propMove = nullptr;
    REQUIRED_REFERENCES(lookObj, player, ballVis, underRim, moveLine, moveLineToRim, state, anims, bBall,
                        ragdoll, ikRays)

    bool startRun = false;  ///< The marker is moving.
    bool noLines = true;
    bool firstLine = false, secondLine = false, rimLine = false;  ///< The curve being followed.
    bool wasFirstLine = false, wasSecondLine = false;             ///< The line that led to the rim line.

    // For slot 1, the rim line and slot 2, in that order: t, its rate, and the marker's last step.
    float trvlSpeed = 0, trvlSpeed2 = 0, trvlSpeed3 = 0;
    float moveSpeed = 0, moveSpeed2 = 0, moveSpeed3 = 0;
    Vec3 targetRot, targetRot2, targetRot3;

    float totalDist = 0;    ///< Length of the active curve's control polygon.
    float currentDist = 0;  ///< To the active curve's end.
    float markerDist = 0;
    Vec3 transition;  ///< Where the rim line takes over from a drawn one.
    Vec3 current, previous;

    int dunkNum = 0;
    bool pickOnce = true;

    /// Starts the run animation.
    void StartRun();
    /// Takes up the line that has just been finished.
    void SetUpNewLine();
    void Reset();
    void PauseRunForTutorial();
    void ResumeRunForTutorial();
    static Vec3 Bezier(Vec3 start, Vec3 control, Vec3 end, float t);

    // Clip events
    void StartRunFromAnim();  ///< Starts the marker, or stops it when it is moving.
    void PickDunk();
    void StartBallBoneAdjRight();
    void StartBallBoneAdjLeft();
    void StopBallBoneAdj();
    void StopRotation() {}

    void OnFrame() override;

private:
    void FollowDrawnLine(bool first);
    void FollowRimLine();
    void Advance(float& t, float& rate);
    void Steer(Vec3& displacement, bool markerLooksAhead);
    void BeginRimLine(Vec3 start, Vec3 control, bool afterFirstLine);
    void SwitchToFirstLine();
    void SwitchToSecondLine();
    void EndWithoutJump();
};

}  // namespace game
