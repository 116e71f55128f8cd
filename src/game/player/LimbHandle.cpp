/*
 * Raises a limb's weight while its handle is dragged, lowers it otherwise, and puts the handle
 * back home once the weight reaches 0.
 */
#include "game/player/LimbHandle.h"

#include "game/player/IKRays.h"

namespace game {

void LimbHandle::OnFrame() {
    const bool dragged = ikRays->handleHit && ikRays->handle == &Owner();
    *weight = MoveTowards(*weight, dragged ? 1.0f : 0.0f, blendRate * FrameTime());
    if (*weight == 0) Owner().SetPosition(home->Position());
}

}  // namespace game
