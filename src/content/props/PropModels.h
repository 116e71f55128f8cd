#pragma once

#include "content/Content.h"
#include "engine/modelling/Primitives.h"

namespace content {

/// An upright or level capsule; a sphere when it is no longer than it is wide.
struct RoundSolid {
    Vec3 centre;
    float radius;
    float length = 0;
    Vec3 axis = kUp;
};

/// How one kind of prop looks and what of it is solid. It stands on y = 0 and faces -z.
struct PropModel {
    Shape shape;
    std::vector<Bounds> boxes;
    /// Where other props stand on it: up to four places, far enough apart for a chair on each.
    std::vector<Vec3> slots;
    std::vector<RoundSolid> rounds;
    /// A part that moves by itself (a ball, a lid, a weight), about its own centre, and where each copy
    /// rests.
    Shape part;
    std::vector<Vec3> partPlaces;
};

/// A box given by its size and the middle of its underside.
inline Bounds Standing(Vec3 size, Vec3 foot = {}) {
    return {foot + kUp * (size.y / 2), size / 2.0f};
}

/// A bevelled, painted block of that size, standing on `foot`.
inline Shape Block(Vec3 size, Vec3 foot, Color color, float bevel = 0.15f) {
    return (bevel > 0 ? BevelledBox(size, bevel) : Box(size)).Move(foot + kUp * (size.y / 2)).Paint(color);
}

namespace paint {
inline constexpr Color kSteel = Rgb(0xd3dae6);
inline constexpr Color kIron = Rgb(0x2f3550);
inline constexpr Color kWhite = Rgb(0xfbfaf5);
inline constexpr Color kRed = Rgb(0xee4048);
inline constexpr Color kOrange = Rgb(0xff7a21);
inline constexpr Color kYellow = Rgb(0xffcf33);
inline constexpr Color kGreen = Rgb(0x35b95c);
inline constexpr Color kTeal = Rgb(0x1cc8c0);
inline constexpr Color kBlue = Rgb(0x2f74ee);
inline constexpr Color kNavy = Rgb(0x27357c);
inline constexpr Color kWood = Rgb(0xd8924e);
inline constexpr Color kBark = Rgb(0x8a5634);
}  // namespace paint

// Courtside
PropModel ChairModel();
PropModel RackModel();
PropModel TableModel();
PropModel TrashCanModel();
PropModel RecycleCanModel();

// Lawn and fairground games
PropModel BowlingPinModel();
PropModel CroquetBallModel();
PropModel CroquetHoopModel();
PropModel CroquetGoalModel();
/// Its part is the weight. The first slot is the pad that is struck.
PropModel BellGameModel();
/// How far the bell game's weight rises.
inline constexpr float kBellTravel = 23.4f;

// The park
PropModel LampModel();
PropModel BenchModel();
PropModel GrillModel();
PropModel SignpostModel();
PropModel WarningSignModel();
PropModel PicnicTableModel();
PropModel ShackModel();
PropModel PineTreeModel();
PropModel BroadLeafTreeModel();

}  // namespace content
