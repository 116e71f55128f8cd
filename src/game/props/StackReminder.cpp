/*
 * Assembles a stack from prepared lists in the first frame and leaves merging and scattering to
 * the shared stack code. `CalcBounds` fills `childArray`, and both ways of taking the stack apart
 * empty it, so a second call finds no props to detach.
 */
#include "game/props/StackReminder.h"

#include "game/props/PropKinds.h"
#include "game/props/StackBody.h"

namespace game {

void StackReminder::Stack1() {
    // The shortest list decides: 5 props with 4 positions and 5 rotations place 4 props and leave
    // the fifth untouched.
    const std::size_t count = std::min({chairStack1.size(), stackPos.size(), stackRot.size()});
    for (std::size_t i = 0; i < count; ++i) {
        Transform& prop = *chairStack1[i];
        SetUpAsChild(prop);
        // The parent comes first, since the pose set next is relative to it.
        prop.SetParent(&Owner());
        prop.SetLocalPosition(stackPos[i]);
        prop.SetLocalRotation(Euler(stackRot[i]));
    }
    CalcBounds();
}

void StackReminder::CalcBounds() {
    childArray = Owner().Children();
    CombineStack(Owner(), 0);
}

void StackReminder::ReleaseChildren() {
    ScatterStack(Owner(), childArray, ReleaseAfterHit);
}

void StackReminder::UnparentForReplay() {
    DetachProps(childArray);
}

void StackReminder::SetUpAsChild(Transform& prop) {
    Dispatch(prop, &PropConfig::SetUpAsChild, Chain::courtside);
}

void StackReminder::ReleaseAfterHit(Transform& prop) {
    Dispatch(prop, &PropConfig::ReleaseAfterHit, Chain::courtside);
}

void StackReminder::SetUp(Transform& prop) {
    Dispatch(prop, &PropConfig::SetUp, Chain::courtside);
}

}  // namespace game
