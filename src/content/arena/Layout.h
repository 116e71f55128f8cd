#pragma once

#include <vector>

#include "content/World.h"

/// The shape of the ground and the stands, which the models, the colliders and the crowd all follow.
/// The stands are a rectangular bowl just outside the cameras' box. The park has a fence and a grassy bank in
/// their place.
namespace content::layout {

/// The level floor, up to the wall in front of the first row.
inline constexpr float kFloorMinX = -190;
inline constexpr float kFloorMaxX = 150;
inline constexpr float kFloorMinZ = -370;
inline constexpr float kFloorMaxZ = 150;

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

/// Height of a row's tread; row 0 is the front one.
constexpr float RowHeight(int row) {
    return kWallHeight + row * kRowRise;
}

struct Seat {
    Vec3 position;  ///< On the tread, under the middle of the seat.
    Vec3 facing;
    int side;  ///< 0 behind the hoop, then +x, the far end and -x.
    int row;
};

/// Every seat of the arena, side by side and row by row.
const std::vector<Seat>& Seats();

}  // namespace content::layout
