#pragma once

#include "game/common/Common.h"

/// Development scripts that at most write a line or move one object. No shipped scene carries them.
namespace game {

/// A place to try things out on a ball.
class BallMover : public Component {};

/// Marks the object to pick in an editor.
class SelectGameObjInEditor : public Component {
public:
    Object* pickMeOnGameRestart = nullptr;
};

class ConnectedJoint : public Component {
public:
    Transform* connectedJointHome = nullptr;
    Transform* connectedJoint = nullptr;

    /// For a clip event or a button.
    void StayHome();
};

/// Goes through `clips` once each time `runMe` is set.
class EditorAnimationClipSetUp : public Component {
public:
    bool runMe = false;
    std::vector<const AnimationClip*> clips;

    void OnFrame() override;
};

class FindChildWorldPos : public Component {
public:
    void OnAfterFrame() override;
};

class GoalArmAnimOff : public Component {
public:
    /// For a clip event.
    void GoalAnimOff();
};

/// Key G logs the object's rotation.
class PrintQuaternion : public Component {
public:
    void OnFrame() override;
};

}  // namespace game
