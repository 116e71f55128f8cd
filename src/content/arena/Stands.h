#pragma once

#include "content/arena/Scenery.h"

namespace content {

/// Adds the bowl: the boards around the floor, the rows of seats, and the wall of boxes behind them.
void AddStands(Scenery& scenery);

}  // namespace content
