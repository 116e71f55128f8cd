#pragma once

#include <array>
#include <vector>

#include "content/World.h"

/// The shape of the ground and the stands, which the models, the colliders and the crowd all follow.
/// The stands are a rectangular bowl just outside the cameras' box. The park has a fence where they begin,
/// and level ground beyond it.
namespace content::layout {

/// The level floor, up to the wall in front of the first row.
inline constexpr float kFloorMinX = -190;
inline constexpr float kFloorMaxX = 150;
inline constexpr float kFloorMinZ = -370;
inline constexpr float kFloorMaxZ = 150;

inline constexpr Vec3 kFloorCentre{(kFloorMinX + kFloorMaxX) / 2, 0, (kFloorMinZ + kFloorMaxZ) / 2};

inline constexpr float kWallHeight = 12;  ///< Also the height of the first row's tread.
inline constexpr int kRows = 18;
inline constexpr float kRowDepth = 11;
inline constexpr float kRowRise = 7;
inline constexpr float kSeatPitch = 7.5f;
inline constexpr float kSeatHeight = 3.5f;  ///< Above its row's tread.

/// From the floor's edge to the wall behind the last row.
inline constexpr float kStandsDepth = kRows * kRowDepth;
inline constexpr float kStandsHeight = kWallHeight + kRows * kRowRise;
/// The top of the wall behind the last row. Above it nothing is solid, so a blast can leave the arena.
inline constexpr float kBackWallTop = kStandsHeight + 60;

/// The undersides of the two lighting trusses that cross the arena along x, for things to hang from.
inline constexpr float kTrussHeight = kBackWallTop;
inline constexpr float kTrussZ[] = {95, -290};  ///< Clear of every jump, and of the cameras that follow it.

/// The screen over the middle of each side.
inline constexpr Vec2 kScoreboardSize{150, 75};

inline constexpr float kParkFenceHeight = 42;

/// Height of a row's tread; row 0 is the front one.
constexpr float RowHeight(int row) {
    return kWallHeight + row * kRowRise;
}

/// An edge of the floor. In its own space x runs along the edge from its middle, and z away from the court.
struct Side {
    Vec3 middle;
    Quat rotation;
    float halfLength;

    Mat4 ToWorld() const { return Compose(middle, rotation); }
};

/// Behind the hoop, then +x, the far end and -x.
const std::array<Side, 4>& Sides();

/// Along a row, places lie `kSeatPitch` apart with place 0 in the middle; every tenth is an aisle.
inline constexpr int kPlacesPerSection = 10;
constexpr bool IsAisle(int place) {
    return (place + kPlacesPerSection / 2) % kPlacesPerSection == 0;
}
/// The outermost place of a row; rows grow longer toward the back.
int LastPlace(const Side& side, int row);
/// From the front of a row's tread to the middle of its seats.
inline constexpr float kSeatSetback = 7.5f;

struct Seat {
    Vec3 position;  ///< On the tread, under the middle of the seat.
    Vec3 facing;
    int side;  ///< Its index in `Sides`.
    int row;
};

/// Every seat of the arena, side by side and row by row.
const std::vector<Seat>& Seats();

}  // namespace content::layout
