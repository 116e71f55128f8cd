/*
 * Answers questions about time from the current engine's clock, so an engine must exist.
 */
#include "engine/core/Time.h"

#include "engine/Engine.h"

namespace engine {

float FrameTime() {
    return Engine::Current().clock.FrameTime();
}

float GameTime() {
    // Divides as a double and narrows only once, at the end.
    return static_cast<float>(static_cast<double>(Engine::Current().clock.Now()) / Clock::kTicksPerSecond);
}

float RealTime() {
    // Ignores the time scale: frame 120 gives 2 seconds.
    return static_cast<float>(FrameCount()) * kRealFrameTime;
}

std::int64_t FrameCount() {
    return Engine::Current().clock.Frame();
}

float TimeScale() {
    return Engine::Current().clock.timeScale;
}

void SetTimeScale(float scale) {
    // A negative scale becomes 0, which stops game time.
    Engine::Current().clock.timeScale = std::max(scale, 0.0f);
}

float PhysicsStepFraction() {
    return Engine::Current().clock.PhysicsStepFraction();
}

}  // namespace engine
