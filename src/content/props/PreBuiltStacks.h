#pragma once

#include "content/props/Props.h"

namespace content {

/// Ready-made stacks, one on each side of the way to the hoop.
Object& BuildChairTower(Court& court);
Object& BuildCanPyramid(Court& court);

}  // namespace content
