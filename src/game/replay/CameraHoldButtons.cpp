/*
 * Repeats one camera nudge per frame for as long as the input is held.
 */
#include "game/replay/CameraHoldButtons.h"

#include <functional>

#include "engine/input/Input.h"

namespace game {

Routine CameraHoldButton::NudgeWhileHeld(Nudge nudge) {
    while (input::Held(0)) {
        std::invoke(nudge, cam);
        co_await NextFrame();
    }
}

}  // namespace game
