#include "game/frontend/Restart.h"

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "game/impacts/Score.h"

namespace game {

void RestartCourt() {
    SetTimeScale(Score::gameTimeScale);
    ActiveScene().Reload();
}

void Restart::OnFirstFrame() {
    if (!ios) Screen().targetFrameRate = 60;
    Waiter();
}

void Restart::Waiter() {
    ReleaseUnusedMemory();
    StartRoutine(GC());
}

Routine Restart::GC() {
    co_await NextFrame();
    ReleaseUnusedMemory();
}

}  // namespace game
