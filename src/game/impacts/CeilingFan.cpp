#include "game/impacts/CeilingFan.h"

namespace game {

void CeilingFan::OnBecameVisible() {
    // After a blink out of sight the last routine has not ended yet, and two would turn it twice as fast.
    StopRoutines("Turn");
    StartRoutine("Turn", Turn());
}

Routine CeilingFan::Turn() {
    run = true;
    while (run) {
        fan->Rotate(kUp, speed * FrameTime());
        co_await NextFrame();
    }
}

}  // namespace game
