#pragma once

#include "content/Content.h"

namespace content {

struct Court;

/// The outfit menu, on the right of the screen while the cameras show the athlete on its left.
void BuildOutfitMenu(Court& court);

}  // namespace content
