#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// What the screen showed.
struct ScreenPixels {
    int width = 0, height = 0;
    std::vector<Color32> pixels;  ///< The bottom row first.
};

}  // namespace engine
