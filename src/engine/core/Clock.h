#pragma once

#include <cstdint>

namespace engine {

/// Counts game time in whole ticks, so that frames and physics steps never drift apart.
class Clock {
public:
    /// A 60th of a second at any time scale of up to four decimals is a whole number of these.
    static constexpr std::int64_t kTicksPerSecond = 600'000;

    static std::int64_t ToTicks(double seconds);

    void BeginFrame();
    /// True, and counts it as taken, while a physics step is due.
    bool TakePhysicsStep();

    std::int64_t Frame() const { return frame_; }
    std::int64_t Now() const { return now_; }
    float FrameTime() const;
    float PhysicsStepFraction() const;

    float timeScale = 1;

private:
    std::int64_t frame_ = 0;
    std::int64_t now_ = 0;
    std::int64_t frameTicks_ = 0;
    std::int64_t simulated_ = 0;
};

}  // namespace engine
