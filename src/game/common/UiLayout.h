#pragma once

#include "engine/ui/UiRect.h"
#include "game/common/Common.h"
#include "game/common/Entry.h"

namespace game {

/// Gives the active ones of these UI objects the first places, in order, and returns how many there are.
/// Those beyond the last place stay where they are.
inline int CloseUp(const std::vector<Object*>& objects, const std::vector<Vec3>& places) {
    int shown = 0;
    for (const Object* object : objects) {
        if (!object->IsActiveSelf()) continue;
        if (const Vec3* place = EntryOf(places, shown++, "Button place"))
            object->Get<UiRect>()->SetAnchoredPosition(Vec2{*place});
    }
    return shown;
}

}  // namespace game
