#pragma once

#include "content/Content.h"

namespace content {

struct Court;

/// Gives the broken backboard's pieces their bodies, and the board the blast that sets them loose.
void BuildShards(Court& court);

}  // namespace content
