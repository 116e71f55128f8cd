#pragma once

#include "content/props/Props.h"

namespace content {

/// The menu's buttons, its pools of hidden props, and the two ready-made stacks that show what props are for.
PropStackMenu& BuildSpawnMenu(Court& court);

}  // namespace content
