#include "game/replay/CameraHoldButtons.h"

#include "engine/input/Input.h"

namespace game {

Routine CameraHoldButton::NudgeWhileHeld(Nudge nudge) {
    while (input::Held(0)) {
        (cam->*nudge)();
        co_await NextFrame();
    }
}

}  // namespace game
