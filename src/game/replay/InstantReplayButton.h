/*
 * Declares the component that turns a run into its replay, with the references its Touched method
 * works on and an event that announces the start.
 */
#pragma once

#include "game/common/Common.h"

namespace game {

// Forward declarations are enough here, because the class holds only pointers to these types.
class IKRays;
class MovementLine;
class PlayerPrefScript;
class RagdollScript;
class Recorder;
class Score;
class SmoothLookFrame;

/// Turns the run into the replay, at any moment after it has started.
class InstantReplayButton : public Component {
public:
    using ReplayStart = Event<>;
    // Being static, the event is shared by all instances, and listeners can attach without a
    // reference to the button.
    static inline ReplayStart StartReplay;

    // Touched uses these pointers without testing them, so each must be set before it runs. The
    // list below names all of them.
    PlayerPrefScript* pPrefs = nullptr;
    Score* score = nullptr;
    Recorder* recorder = nullptr;
    MovementLine* moveLine = nullptr;
    IKRays* ikRays = nullptr;
    SmoothLookFrame* camSmoothLook = nullptr;
    RagdollScript* ragdoll = nullptr;
    Object* helpMenuButton = nullptr;
    Object* helpMenuReplayButton = nullptr;
    Object* slider = nullptr;
    Object* KeyButton = nullptr;
    Object* instantReplayButton = nullptr;
    Object* camSwitchButton = nullptr;
    Object* customDropDown = nullptr;
    Object* powerBar = nullptr;
    Transform* ballVis = nullptr;
    Collider* relpayCollider = nullptr;
    Collider* bBallCollider = nullptr;
    REQUIRED_REFERENCES(pPrefs, score, recorder, moveLine, ikRays, camSmoothLook, ragdoll, helpMenuButton,
                        helpMenuReplayButton, slider, KeyButton, instantReplayButton, camSwitchButton,
                        customDropDown, powerBar, ballVis, relpayCollider, bBallCollider)

    void Touched();
};

}  // namespace game
