#pragma once

#include "content/Content.h"

/// The measures that every piece of the court agrees on. Ten units are a metre; the floor is at y 0.
namespace content::world {

inline constexpr float kUnitsPerMetre = 10;

inline constexpr float kCourtMinX = -95;
inline constexpr float kCourtMaxX = 55;
inline constexpr float kCourtMinZ = -225;
inline constexpr float kCourtMaxZ = 61;

inline constexpr Vec3 kRimCentre{-20, 31, 45};
inline constexpr float kRimRadius = 2.6f;
inline constexpr float kBackboardZ = 49;
inline constexpr float kBallRadius = 1.3f;

/// Where the athlete's root, at its hips, stands before the streak moves it.
inline constexpr Vec3 kAthleteStart{-26.91f, 10, -70};

/// Which of the two courts is being built.
enum class Venue { arena, park };

}  // namespace content::world
