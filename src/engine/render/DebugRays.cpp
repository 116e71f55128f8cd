#include "engine/render/DebugRays.h"

#include "engine/core/Time.h"

namespace engine {

void DrawDebugRay(Vec3 start, Vec3 direction, Color color, float seconds) {
    auto& lines = ActiveScene().System<DebugRays>().lines;
    const float now = GameTime();
    std::erase_if(lines, [&](const DebugRays::Line& line) {
        const bool same = line.start == start && line.direction == direction && line.color == color;
        return line.until < now || (same && line.until <= now + seconds);
    });
    lines.push_back({start, direction, color, now + seconds});
}

}  // namespace engine
