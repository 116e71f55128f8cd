#pragma once

#include <cstdint>

namespace engine {

/// Every frame stands for this much real time, however long it took to compute.
inline constexpr float kRealFrameTime = 1.0f / 60;
/// Game time of one physics step.
inline constexpr float kPhysicsStep = 0.02f;

/// Game time of this frame: 0 while the time scale is 0.
float FrameTime();
/// Game time since the engine started.
float GameTime();
/// Real time since the engine started, counted in frames.
float RealTime();
/// The number of the current frame; the first is 1.
std::int64_t FrameCount();

float TimeScale();
/// Takes effect from the next frame.
void SetTimeScale(float scale);

/// How far game time has run past the last physics step, as a share of a step (0..1).
float PhysicsStepFraction();

}  // namespace engine
