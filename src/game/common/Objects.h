#pragma once

#include "game/common/Common.h"

namespace game {

/// Shows or hides every object of a list.
inline void SetAllActive(const std::vector<Object*>& objects, bool active) {
    for (Object* object : objects) object->SetActive(active);
}

/// A rig's bones: its active objects whose name contains "Character", the root first, in hierarchy order.
/// The lists of the athlete and of the ragdoll pair up entry by entry.
inline std::vector<Transform*> CharacterBones(Transform& root) {
    std::vector<Transform*> bones = root.Subtree();
    std::erase_if(bones, [](const Transform* bone) { return !bone->NameContains("Character"); });
    return bones;
}

}  // namespace game
