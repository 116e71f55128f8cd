#pragma once

#include "game/common/Common.h"

namespace game {

class BBall;
class FollowTargetFromHere;
class HoopCollider;
class IKControl;
class IKRays;
class MovementLine;
class MovementLineToRim;
class PlayerState;
class RagdollScript;
class Recorder;
class RunOnCurve;
class SmoothLookFrame;

/// Resets the run in place when touched; props and score stay as they are. The shipped courts reload
/// instead, because after a take-off this leaves a run that cannot be steered.
class NewBall : public Component {
public:
    Object* me = nullptr;  ///< The athlete's root.
    HoopCollider* hoop = nullptr;
    IKControl* ikControl = nullptr;
    RunOnCurve* runOnCurve = nullptr;
    MovementLine* movementLine = nullptr;
    MovementLineToRim* lineToRim = nullptr;
    Transform* playerCamTarget = nullptr;
    Vec3 startPos;
    PlayerState* state = nullptr;
    BBall* bBall = nullptr;
    Recorder* recorder = nullptr;
    IKRays* ikRays = nullptr;
    RagdollScript* ragdoll = nullptr;
    FollowTargetFromHere* camControl = nullptr;
    SmoothLookFrame* camLook = nullptr;
    Object* slider = nullptr;
    Object* playButton = nullptr;
    Object* dPad = nullptr;
    Object* startRunButton = nullptr;
    Object* floor = nullptr;
    Object* keyButton = nullptr;
    REQUIRED_REFERENCES(me, hoop, ikControl, runOnCurve, movementLine, lineToRim, playerCamTarget, state,
                        bBall, recorder, ikRays, ragdoll, camControl, camLook, slider, playButton, dPad,
                        startRunButton, floor, keyButton)

    void OnFirstFrame() override { startPos = me->Position(); }
    void OnTouched() override;

private:
    void LeaveReplay();
};

}  // namespace game
