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

/// How far in from each edge of the screen, in pixels, the system leaves room to see and touch: past them a
/// notch, rounded corners or a home bar may lie.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

ScreenRequests& Screen();
/// In pixels. Screen positions have their origin at the bottom left.
Vec2 ScreenSize();
/// The part of the screen that nothing covers; all of it where the platform says nothing.
Insets SafeArea();

}  // namespace engine
