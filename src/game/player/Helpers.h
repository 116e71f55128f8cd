#pragma once

#include <optional>

#include "game/common/Common.h"

/// What several of the player's components do alike.
namespace game {

class Recorder;
class TutorialScript;

/// Starts the recorder unless it is recording already or is full.
void EnsureRecording(Recorder& recorder);

/// The tutorial's step, or nothing when it does not run.
std::optional<int> TutorialStep(const TutorialScript* tutorial);

/// The pointer's axes per second of game time; nothing in a frame that takes no time.
std::optional<Vec2> PointerSpeed();

/// Lays a quadratic curve out as `count` vertices.
void DrawBezier(LineRenderer& line, Vec3 start, Vec3 control, Vec3 end, int count);

}  // namespace game
