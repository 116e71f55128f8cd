#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Ray() = default;
    Ray(Vec3 from, Vec3 along) : origin(from), direction(Normalized(along)) {}

    Vec3 PointAt(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction = kForward;  ///< Of unit length.
};

/// An axis-aligned box.
struct Bounds {
    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    bool Contains(Vec3 point) const { return Intersects({point, {}}); }
    bool Intersects(const Bounds& other) const;
    /// Grows to enclose `other`.
    void Encapsulate(const Bounds& other);
    /// The box that encloses this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;

    Vec3 center;
    Vec3 extents;  ///< Half the size.
};

}  // namespace engine
