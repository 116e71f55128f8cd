/*
 * Small one-step probes: each method writes to the log or, in one case, moves an object onto
 * another's position.
 */
#include "game/devtools/Probes.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace game {

void ConnectedJoint::StayHome() {
    if (connectedJoint && connectedJointHome) connectedJoint->SetPosition(connectedJointHome->Position());
}

void EditorAnimationClipSetUp::OnFrame() {
    // The flag is read and cleared in one step, so setting it gives a single pass; with two clips
    // that logs three lines.
    if (!std::exchange(runMe, false)) return;
    Log(" I am running in edit mode");
    for (std::size_t i = 0; i < clips.size(); ++i) Log("I am searching in clips to find the Root Y bool ");
}

void FindChildWorldPos::OnAfterFrame() {
    Log(" My Child of Child world position is {}", ToString(Owner().Position()));
}

void GoalArmAnimOff::GoalAnimOff() {
    Log(" I am running goalArmAnimOff");
}

void PrintQuaternion::OnFrame() {
    if (input::KeyPressed('g')) Log(" my rotation is {}", ToString(Owner().Rotation()));
}

}  // namespace game
