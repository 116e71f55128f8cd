#pragma once

#include "content/hud/Widgets.h"

/// Flat drawings that the title, the advert and the help pages are put together from.
namespace content::art {

/// Degrees from hanging straight down; positive swings towards the right, which the figure faces.
struct Limb {
    float upper, lower;
};

struct Pose {
    float lean;  ///< Of the torso, forward.
    Limb ballArm, freeArm;
    Limb nearLeg, farLeg;
    bool holdsBall = true;
};

inline constexpr Pose kStanding{2, {20, 70}, {-14, 6}, {8, 0}, {-8, -6}};
inline constexpr Pose kRunning{16, {35, 75}, {-55, 20}, {60, -5}, {-25, -85}};
inline constexpr Pose kCrouching{34, {20, 75}, {-70, -45}, {72, -28}, {50, -45}};
inline constexpr Pose kSoaring{8, {152, 165}, {-75, -55}, {75, -15}, {-28, -70}};
inline constexpr Pose kTucked{25, {60, 120}, {-20, 50}, {115, -15}, {95, -35}};
inline constexpr Pose kWindmill{-8, {-100, -125}, {80, 110}, {45, -45}, {-15, -85}};
inline constexpr Pose kSlamming{14, {130, 118}, {-70, -100}, {55, -35}, {-25, -80}};
inline constexpr Pose kSprawled{0, {120, 160}, {-115, -80}, {50, 20}, {-40, -80}, false};

/// At scale 1 the figure is about 110 tall and its soles are 54 below its hips.
void Figure(Canvas& canvas, Vec2 hips, const Pose& pose, float scale = 1, float degreesClockwise = 0);
void Ball(Canvas& canvas, Vec2 centre, float radius);
/// A rim seen from a little above, with its net.
void Basket(Canvas& canvas, Vec2 rim, float radius);
/// From the side, with the board on the right and a post down to `floorY`.
void Hoop(Canvas& canvas, Vec2 rim, float floorY);
/// About 40 tall and wide, standing on `foot`.
void Chair(Canvas& canvas, Vec2 foot, float degreesClockwise = 0);
/// 100 wide and 34 tall.
void Table(Canvas& canvas, Vec2 foot);
void Pin(Canvas& canvas, Vec2 foot, float degreesClockwise = 0);

/// A hand that touches `tip` with one finger or two. It reaches about 70 down from there.
void Hand(Canvas& canvas, Vec2 tip, int fingers = 1);
/// Bends towards `control`.
void Arrow(Canvas& canvas, Vec2 from, Vec2 control, Vec2 to, Color color = theme::kGold);
/// A picture of a button.
void Key(Canvas& canvas, Vec2 centre, char32_t icon, Color color = theme::kSlate, float size = 52);

}  // namespace content::art
