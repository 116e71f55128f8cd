/*
 * Derives the floor's four edges and the seats from the constants of the bowl. Both lists are
 * built on first use and shared from then on. A seat stores its side as an index, so the order of
 * the edges matters.
 */
#include "content/arena/Layout.h"

namespace content::layout {

const std::array<Side, 4>& Sides() {
    constexpr float kHalfWidth = (kFloorMaxX - kFloorMinX) / 2;
    constexpr float kHalfLength = (kFloorMaxZ - kFloorMinZ) / 2;
    static const std::array<Side, 4> sides{{
        {{kFloorCentre.x, 0, kFloorMaxZ}, Euler(0, 0, 0), kHalfWidth},
        {{kFloorMaxX, 0, kFloorCentre.z}, Euler(0, 90, 0), kHalfLength},
        {{kFloorCentre.x, 0, kFloorMinZ}, Euler(0, 180, 0), kHalfWidth},
        {{kFloorMinX, 0, kFloorCentre.z}, Euler(0, 270, 0), kHalfLength},
    }};
    return sides;
}

int LastPlace(const Side& side, int row) {
    // Each row back gains kRowDepth at both ends. With a half length of 170, row 0 ends at 170 /
    // 7.5, cut to place 22, and row 17 at 357 / 7.5, cut to 47.
    return static_cast<int>((side.halfLength + row * kRowDepth) / kSeatPitch);
}

const std::vector<Seat>& Seats() {
    static const std::vector<Seat> seats = [] {
        std::vector<Seat> all;
        for (int index = 0; index < 4; ++index) {
            const Side& side = Sides()[index];
            for (int row = 0; row < kRows; ++row) {
                for (int last = LastPlace(side, row), place = -last; place <= last; ++place) {
                    if (IsAisle(place)) continue;
                    const Vec3 local{place * kSeatPitch, RowHeight(row), row * kRowDepth + kSeatSetback};
                    all.push_back(
                        {side.middle + side.rotation * local, side.rotation * -kForward, index, row});
                }
            }
        }
        return all;
    }();
    return seats;
}

}  // namespace content::layout
