#pragma once

#include "content/World.h"

namespace content {

/// Makes `object` look like a basketball of `world::kBallRadius`, at the scale that the object has now.
/// A spare one, seldom near the camera, has fewer triangles.
MeshRenderer& AddBallModel(Object& object, bool spare = false);

}  // namespace content
