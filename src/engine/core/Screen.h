#pragma once

#include "engine/math/Math.h"

namespace engine {

enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight, autoRotation };

/// What the game has asked of the display. The window is always landscape and a frame is always 1/60 s, so
/// the requests are only remembered.
struct ScreenRequests {
    Orientation orientation = Orientation::landscapeLeft;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    int targetFrameRate = 0;
};

ScreenRequests& Screen();
/// In pixels. Screen positions have their origin at the bottom left.
Vec2 ScreenSize();

}  // namespace engine
