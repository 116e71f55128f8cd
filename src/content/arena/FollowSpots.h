#pragma once

namespace content {

struct Court;

/// The arena's follow spots: pools of light on the floor that trail the athlete, the ragdoll and the ball.
/// Needs the athlete, the ragdoll and the ball.
void BuildFollowSpots(Court& court);

}  // namespace content
