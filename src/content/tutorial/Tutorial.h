#pragma once

namespace content {

struct Court;

/// The tutorial with its hints and colliders. It reaches into most of the court, so it is built late.
void BuildTutorial(Court& court);

}  // namespace content
