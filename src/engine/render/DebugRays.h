#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Shows a thin line from `start` to `start + direction` for this frame and `seconds` of game time more.
void DrawDebugRay(Vec3 start, Vec3 direction, Color color = {}, float seconds = 0);

/// The debug rays that are showing: `scene.System<DebugRays>()`.
struct DebugRays : SceneSystem {
    struct Line {
        Vec3 start, direction;
        Color color;
        float until;  ///< Game time.
    };

    std::vector<Line> lines;
};

}  // namespace engine
