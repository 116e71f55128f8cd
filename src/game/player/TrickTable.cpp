#include "game/player/TrickTable.h"

#include <array>

#include "engine/math/Random.h"

namespace game {
namespace {

using Start = Swipe::Start;
using Across = Swipe::Across;
using Along = Swipe::Along;

/// Cells whose trick is chosen on the spot.
enum Varying { kByLeftTwist = -1, kByRightTwist = -2, kByFlip = -3, kAtRandom = -4 };

/// A row tests one of the two end classes. From above or below, a sideways end must also keep to the band.
struct Row {
    Start start;
    Across across;
    Along along;
    std::array<int, 3> tricks;  ///< By `TrickHand`.
};

// clang-format off
constexpr std::array<Row, 16> kRows{{
    {Start::right, Across::left,     {},              {6, 27, 27}},
    {Start::right, Across::right,    {},              {34, 1, 1}},
    {Start::right, Across::farRight, {},              {35, 4, 4}},
    {Start::left,  Across::left,     {},              {1, 33, 33}},
    {Start::left,  Across::right,    {},              {27, 6, 6}},
    {Start::left,  Across::farLeft,  {},              {3, 35, 35}},
    {Start::above, Across::farLeft,  {},              {kByLeftTwist, 30, kAtRandom}},
    {Start::above, Across::farRight, {},              {31, kByFlip, kByRightTwist}},
    {Start::above, {},               Along::farAbove, {11, 11, 11}},
    {Start::above, {},               Along::above,    {16, 16, 16}},
    {Start::above, {},               Along::below,    {22, 22, 22}},
    {Start::below, Across::farLeft,  {},              {7, 26, 26}},
    {Start::below, Across::farRight, {},              {26, 5, 5}},
    {Start::below, {},               Along::farBelow, {24, 24, 24}},
    {Start::below, {},               Along::above,    {30, 23, 23}},
    {Start::below, {},               Along::below,    {28, 28, 28}},
}};
// clang-format on

bool Matches(const Row& row, const Swipe& swipe) {
    if (row.start != swipe.start) return false;
    if (row.across == Across::none) return row.along == swipe.along;
    return row.across == swipe.across &&
           (swipe.inBand || row.start == Start::left || row.start == Start::right);
}

int Resolve(int cell, float twist, float flip) {
    switch (cell) {
        case kByLeftTwist: return twist < 0 ? 9 : 6;
        case kByRightTwist: return twist > 0 ? 10 : 27;
        case kByFlip: return flip > 0 ? 10 : 27;
        case kAtRandom: return RandomInt(11, 18);
        default: return cell;
    }
}

Start StartOf(const SwipePath& path) {
    const Vec2 from = path.startPoint - path.playerAtStart;
    if (from.x < -path.trickOffset.x) return Start::left;
    if (from.x > path.trickOffset.x) return Start::right;
    if (from.y < -0.5f * path.trickOffset.y) return Start::below;
    if (from.y > path.trickOffset.y) return Start::above;
    return Start::none;
}

}  // namespace

Swipe ClassifySwipe(const SwipePath& path) {
    Swipe swipe{.start = StartOf(path)};
    const Vec2 travel = path.endPoint - path.startPoint;
    const Vec2 fromPlayer = path.endPoint - path.playerAtEnd;
    const bool above = swipe.start == Start::above;
    const bool below = swipe.start == Start::below;

    if ((swipe.start == Start::left || above || below) && travel.x < -path.deadZone.x) {
        swipe.across = Across::farLeft;
    } else if (fromPlayer.x < 0) {
        swipe.across = Across::left;
    } else if ((swipe.start == Start::right || above || below) && travel.x > path.deadZone.x) {
        swipe.across = Across::farRight;
    } else if (fromPlayer.x > 0) {
        swipe.across = Across::right;
    }

    if (below && travel.y < -path.deadZone.y) {
        swipe.along = Along::farBelow;
    } else if (fromPlayer.y < 0) {
        swipe.along = Along::below;
    } else if (above && travel.y > path.deadZone.y) {
        swipe.along = Along::farAbove;
    } else if (fromPlayer.y > 0) {
        swipe.along = Along::above;
    }

    swipe.inBand = (above && travel.y > -path.band) || (below && travel.y < path.band);
    return swipe;
}

std::optional<int> ChooseTrick(const Swipe& swipe, TrickHand hand, float twist, float flip) {
    for (const Row& row : kRows) {
        if (Matches(row, swipe)) return Resolve(row.tricks[static_cast<int>(hand)], twist, flip);
    }
    return std::nullopt;
}

}  // namespace game
