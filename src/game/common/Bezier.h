#pragma once

#include "game/common/Common.h"

namespace game {

/// The point at t on a quadratic curve. t is not clamped.
inline Vec3 Bezier(Vec3 start, Vec3 control, Vec3 end, float t) {
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}

}  // namespace game
