#pragma once

#include <optional>

#include "game/common/Common.h"

namespace game {

/// Where a second-finger swipe began and ended, relative to the athlete on the screen.
struct Swipe {
    enum class Start { none, startLeft, startRight, startAbove, startBelow };
    enum class Across { none, endFarLeft, endLeft, endFarRight, endRight };
    enum class Along { none, endFarBelow, endBelow, endFarAbove, endAbove };

    Start start = Start::none;
    Across across = Across::none;
    Along along = Along::none;
    bool inBand = false;  ///< It stayed near the height at which it began.
};

/// A swipe as it was made, in pixels.
struct SwipePath {
    Vec2 startPoint, endPoint;
    Vec2 playerAtStart, playerAtEnd;
    Vec2 trickOffset;  ///< Half the box around the athlete that is no start zone.
    Vec2 deadZone;     ///< The travel that makes an end far.
    float band = 0;
};

/// The columns of the trick table.
enum class TrickHand { right, left, bothAfterLeft };

Swipe ClassifySwipe(const SwipePath& path);

/// The "trickNumber" that a swipe asks for, or nothing when no row matches. `twist` and `flip` are the body's
/// angular speeds.
std::optional<int> ChooseTrick(const Swipe& swipe, TrickHand hand, float twist, float flip);

}  // namespace game
