#pragma once

#include <optional>

#include "engine/math/Shapes.h"

namespace engine {

/// A collider's shape in world units: a box, or all that lies within `radius` of a stretch of its own y axis
/// (a capsule; a sphere when the stretch has no length).
struct Volume {
    Vec3 center;
    Quat rotation;
    Vec3 extents;      ///< Half the box; for a round volume only y, half the stretch.
    float radius = 0;  ///< 0 for a box.

    bool IsRound() const { return radius > 0; }
    /// Half its width where it is thinnest.
    float HalfThickness() const { return radius + std::min({extents.x, extents.y, extents.z}); }
    Bounds WorldBounds() const;

    bool Overlaps(const Volume& other) const;
    /// How far along the ray it is entered. A ray that starts inside does not hit.
    std::optional<float> HitDistance(const Ray& ray) const;
};

}  // namespace engine
