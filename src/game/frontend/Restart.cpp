#include "game/frontend/Restart.h"

#include <utility>

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "game/impacts/Score.h"

namespace game {
namespace {

bool restarting = false;

}  // namespace

void RestartCourt() {
    SetTimeScale(Score::gameTimeScale);
    restarting = true;
    ActiveScene().Reload();
}

void Restart::OnFirstFrame() {
    if (!ios) Screen().targetFrameRate = 60;
    Waiter();
}

// The old court still runs the rest of its frame, in which a camera key or the hand-over may set a replay's
// pace.
void Restart::OnDestroy() {
    if (std::exchange(restarting, false)) SetTimeScale(Score::gameTimeScale);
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
