#pragma once

#include "content/Content.h"

namespace content {

/// Defines the game's scenes: 0 start, 1 advert, 2 the arena court, 3 the park court.
void DefineScenes(Scene& scene);

}  // namespace content
