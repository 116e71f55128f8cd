#pragma once

namespace content {

struct Court;

/// The crowd, the attractions that the streak unlocks, and the zones that score where the ragdoll lands.
/// After the score and the recorder have been built, and before either is wired.
void BuildTargets(Court& court);

}  // namespace content
