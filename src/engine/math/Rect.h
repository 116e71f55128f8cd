#pragma once

#include "engine/math/Math.h"

namespace engine {

/// An upright rectangle; (x, y) is its corner with the smallest coordinates.
struct Rect {
    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    /// The point at these shares of the width and the height.
    Vec2 At(Vec2 shares) const { return Min() + Size() * shares; }
    Vec2 Centre() const { return At({0.5f, 0.5f}); }
    /// Smaller by `margin` on every side; larger for a negative one.
    Rect Inset(float margin) const {
        return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
    }
    Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    float x = 0, y = 0, width = 0, height = 0;
};

}  // namespace engine
