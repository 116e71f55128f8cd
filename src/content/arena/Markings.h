#pragma once

#include "content/arena/Scenery.h"

namespace content {

inline constexpr Vec2 kCourtMin{world::kCourtMinX, world::kCourtMinZ};
inline constexpr Vec2 kCourtMax{world::kCourtMaxX, world::kCourtMaxZ};
inline constexpr Vec2 kCourtCentre{(kCourtMin.x + kCourtMax.x) / 2, (kCourtMin.y + kCourtMax.y) / 2};
/// How far the band of colour around the court reaches.
inline constexpr float kApronWidth = 26;

struct CourtPaint {
    Color lines, key, apronEdge;
    Color arc;  ///< Inside the three-point line.
    /// The light at a point of the floor.
    std::function<Color(Vec3)> light;
};

/// Paints the lines, the keys, the centre emblem and the lettering on the apron.
void AddMarkings(Scenery& scenery, const CourtPaint& paint);

}  // namespace content
