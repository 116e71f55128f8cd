/*
 * Turns a finished swipe into a trick number in two steps. ClassifySwipe reduces the pixel path to
 * a start zone, two end classes and a band flag; ChooseTrick then looks for the first table row
 * that fits and reads the column of the hand. Some cells hold no number but a negative code, which
 * Resolve settles from the body's spin or at random.
 */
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
    // Left at none, it makes the row test the other end class instead.
    Across across;
    Along along;
    std::array<int, 3> tricks;  ///< By `TrickHand`.
};

// clang-format off
constexpr std::array<Row, 16> kRows{{
    {Start::startRight, Across::endLeft,     {},                  {6, 27, 27}},
    {Start::startRight, Across::endRight,    {},                  {34, 1, 1}},
    {Start::startRight, Across::endFarRight, {},                  {35, 4, 4}},
    {Start::startLeft,  Across::endLeft,     {},                  {1, 33, 33}},
    {Start::startLeft,  Across::endRight,    {},                  {27, 6, 6}},
    {Start::startLeft,  Across::endFarLeft,  {},                  {3, 35, 35}},
    {Start::startAbove, Across::endFarLeft,  {},                  {kByLeftTwist, 30, kAtRandom}},
    {Start::startAbove, Across::endFarRight, {},                  {31, kByFlip, kByRightTwist}},
    {Start::startAbove, {},                  Along::endFarAbove,  {11, 11, 11}},
    {Start::startAbove, {},                  Along::endAbove,     {16, 16, 16}},
    {Start::startAbove, {},                  Along::endBelow,     {22, 22, 22}},
    {Start::startBelow, Across::endFarLeft,  {},                  {7, 26, 26}},
    {Start::startBelow, Across::endFarRight, {},                  {26, 5, 5}},
    {Start::startBelow, {},                  Along::endFarBelow,  {24, 24, 24}},
    {Start::startBelow, {},                  Along::endAbove,     {30, 23, 23}},
    {Start::startBelow, {},                  Along::endBelow,     {28, 28, 28}},
}};
// clang-format on

bool Matches(const Row& row, const Swipe& swipe) {
    if (row.start != swipe.start) return false;
    if (row.across == Across::none) return row.along == swipe.along;
    // Swipes that start at the side skip the band test, as ClassifySwipe sets inBand only for
    // starts above or below.
    return row.across == swipe.across &&
           (swipe.inBand || row.start == Start::startLeft || row.start == Start::startRight);
}

// Real trick numbers are positive and pass through unchanged. For kByLeftTwist, a twist of -2
// gives 9, while 0 or more gives 6.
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
    // The sides are tested first, so a corner counts as a side: with an offset of (50, 80), a
    // start at (-60, 100) is startLeft. The zone below begins at half the height, here under -40,
    // but the one above only over 80.
    if (from.x < -path.trickOffset.x) return Start::startLeft;
    if (from.x > path.trickOffset.x) return Start::startRight;
    if (from.y < -0.5f * path.trickOffset.y) return Start::startBelow;
    if (from.y > path.trickOffset.y) return Start::startAbove;
    return Start::none;
}

}  // namespace

Swipe ClassifySwipe(const SwipePath& path) {
    Swipe swipe{.start = StartOf(path)};
    const Vec2 travel = path.endPoint - path.startPoint;
    const Vec2 fromPlayer = path.endPoint - path.playerAtEnd;
    const bool startAbove = swipe.start == Start::startAbove;
    const bool startBelow = swipe.start == Start::startBelow;

    // Far ends are judged by the travel, near ends by where the finger stopped relative to the
    // athlete. With a dead zone of 100, a start on the left that travels -120 is endFarLeft; the
    // same travel from the right can only be endLeft, if it stops left of the athlete. An end
    // exactly level with the athlete may leave the class at none.
    if ((swipe.start == Start::startLeft || startAbove || startBelow) && travel.x < -path.deadZone.x) {
        swipe.across = Across::endFarLeft;
    } else if (fromPlayer.x < 0) {
        swipe.across = Across::endLeft;
    } else if ((swipe.start == Start::startRight || startAbove || startBelow) && travel.x > path.deadZone.x) {
        swipe.across = Across::endFarRight;
    } else if (fromPlayer.x > 0) {
        swipe.across = Across::endRight;
    }

    if (startBelow && travel.y < -path.deadZone.y) {
        swipe.along = Along::endFarBelow;
    } else if (fromPlayer.y < 0) {
        swipe.along = Along::endBelow;
    } else if (startAbove && travel.y > path.deadZone.y) {
        swipe.along = Along::endFarAbove;
    } else if (fromPlayer.y > 0) {
        swipe.along = Along::endAbove;
    }

    // Limits movement towards the athlete's height only. With a band of 30, a start above may drop
    // 20 but not 40, and may rise by any amount.
    swipe.inBand = (startAbove && travel.y > -path.band) || (startBelow && travel.y < path.band);
    return swipe;
}

std::optional<int> ChooseTrick(const Swipe& swipe, TrickHand hand, float twist, float flip) {
    // Row order matters, since one swipe can fit two rows. From above, a far left end within the
    // band that also counts as endAbove takes the earlier sideways row, so the right hand gets 9
    // or 6 and not 16.
    for (const Row& row : kRows) {
        if (Matches(row, swipe)) return Resolve(row.tricks[static_cast<int>(hand)], twist, flip);
    }
    // Reached, for one, by a swipe that began inside the box, as no row has the start none.
    return std::nullopt;
}

}  // namespace game
