#pragma once

#include "engine/ui/UiRect.h"
#include "game/common/Common.h"

namespace game {

/// Gives the active ones of these UI objects the first places, in order, and returns how many there are.
inline int CloseUp(const std::vector<Object*>& objects, const std::vector<Vec3>& places) {
    int shown = 0;
    for (const Object* object : objects) {
        if (object->IsActiveSelf()) object->Get<UiRect>()->SetAnchoredPosition(Vec2{places.at(shown++)});
    }
    return shown;
}

}  // namespace game
