#pragma once

#include "content/World.h"

namespace content {

/// Makes `object` look like a basketball of `world::kBallRadius`, at the scale that the object has now.
MeshRenderer& AddBallModel(Object& object);

}  // namespace content
