#pragma once

namespace content {

struct Court;

/// The preferences, the score, and the sounds of the crowd and the floor.
void BuildScoring(Court& court);
/// Also hands the score the unlock groups, so it comes after all that add to them.
void WireScoring(Court& court);

}  // namespace content
