/*
 * Advances game time by one scaled frame and then hands it out in fixed physics steps, all in
 * whole ticks.
 */
#include "engine/core/Clock.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

const std::int64_t kStepTicks = Clock::ToTicks(kPhysicsStep);

}  // namespace

std::int64_t Clock::ToTicks(double seconds) {
    return std::llround(seconds * kTicksPerSecond);
}

void Clock::BeginFrame() {
    ++frame_;
    frameTicks_ = ToTicks(timeScale / 60.0);
    now_ += frameTicks_;
}

bool Clock::TakePhysicsStep() {
    // At scale 1 a frame adds 10,000 ticks and a step takes 12,000, so some frames have no step.
    if (now_ - simulated_ < kStepTicks) return false;
    simulated_ += kStepTicks;
    return true;
}

float Clock::FrameTime() const {
    return static_cast<float>(frameTicks_) / kTicksPerSecond;
}

float Clock::PhysicsStepFraction() const {
    return static_cast<float>(now_ - simulated_) / static_cast<float>(kStepTicks);
}

}  // namespace engine
