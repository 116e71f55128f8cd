/*
 * Names the building blocks from which clips fill in a Stance: a torso, an arm that holds the
 * ball, a free arm and a pair of legs. A change here shows in each clip that uses the shape, and
 * some also serve as the arm releases of the overlays. The constants are initialized in the order
 * they stand in, so the finished stance at the end must stay below the parts that it copies. An
 * arm's x points outward from the body, which lets one shape serve either arm, and a pair of legs
 * lists the right one first.
 */
#pragma once

#include "content/athlete/clips/Stance.h"

/// The shapes of torso, arms and legs that the clips are put together from. All are for the right hand.
namespace content::shapes {

inline const Torso kTall{.bow = -4, .nod = -6};
// A negative bow arches the back and a positive one rounds it forward.
inline const Torso kArched{.bow = -26, .nod = -4};
inline const Torso kHunched{.bow = 22, .nod = 10};
inline const Torso kFolded{.bow = 52, .nod = 14};
/// The ball's shoulder drawn back, or driven forward.
inline const Torso kCoiled{.bow = -12, .turn = 38, .lean = -6};
// Turn has the opposite sign to the coiled shape: from 38 to -30 the shoulders sweep through 68
// degrees.
inline const Torso kUncoiled{.bow = 14, .turn = -30};
/// The ball's shoulder high, or low.
inline const Torso kStretched{.bow = -8, .turn = 8, .lean = -16, .nod = -10};
// A negative lean lifts the ball's shoulder; the dipped shape below uses a positive one to lower
// it.
inline const Torso kSoaring{.bow = -24, .turn = -10, .lean = -14, .nod = -4};
inline const Torso kDipped{.bow = 16, .turn = 18, .lean = 16, .nod = 8};

// Ways to hold the ball.
inline const Arm kPalm{.hold = 1, .twist = 25, .wrist = -15};
// Over and under differ by the sign of the twist, 70 against -70, which rolls the palm to the
// other side of the ball. Holds give no aim, since the stance's ball position says where the hand
// goes.
inline const Arm kOver{.hold = 1, .twist = 70, .wrist = -20};
inline const Arm kUnder{.hold = 1, .twist = -70, .wrist = -10};
inline const Arm kCupped{.hold = 1, .twist = -10, .wrist = 40};
/// Opposite the other hand.
inline const Arm kPair{.hold = 1, .twist = -15, .wrist = -12};
/// Round the back or round a leg.
inline const Arm kWrap{.hold = 1, .twist = 0, .wrist = 10, .elbow = 12};

// Free arms.
inline const Arm kWing{.aim = {1, 0.05f, 0.05f}, .stretch = 0.96f, .twist = 55, .fist = 0.05f};
// Free arms leave out `hold`. That matters beyond the pose: a trick whose last key has a right arm
// with a hold of 0 counts as changing hands.
inline const Arm kBalance{.aim = {0.85f, -0.15f, 0.5f}, .stretch = 0.9f, .twist = 35};
inline const Arm kReady{.aim = {0.3f, -0.95f, -0.1f}, .stretch = 0.8f, .elbow = 15};
inline const Arm kLowWing{.aim = {0.8f, -0.55f, 0.15f}, .stretch = 0.92f, .twist = 40};
inline const Arm kHighWing{.aim = {0.75f, 0.65f, 0.1f}, .stretch = 0.97f, .twist = 40, .fist = 0};
// Negative z puts the hand behind the body. This shape is also one of the two arm releases.
inline const Arm kTrail{.aim = {0.55f, -0.6f, -0.55f}, .stretch = 0.96f, .twist = 10, .wrist = -15};
inline const Arm kSweep{.aim = {0.9f, 0.14f, -0.38f}, .stretch = 0.98f, .twist = 45, .wrist = -18, .fist = 0};
inline const Arm kLead{.aim = {0.42f, 0.12f, 0.9f}, .stretch = 0.96f, .twist = 55, .wrist = -15, .fist = 0};
inline const Arm kGuard{.aim = {0.3f, -0.35f, 0.85f}, .stretch = 0.72f, .twist = 25, .elbow = 20};
// A fist of 1 is closed and 0 is open.
inline const Arm kPunch{.aim = {0.2f, 1, 0.15f}, .stretch = 0.98f, .twist = 30, .fist = 1};
inline const Arm kFlex{
    .aim = {0.75f, 0.65f, 0.05f}, .stretch = 0.62f, .twist = -30, .wrist = 25, .elbow = -30, .fist = 1};
inline const Arm kOnHip{
    .aim = {0.08f, -1, -0.06f}, .stretch = 0.7f, .twist = 30, .wrist = 25, .elbow = 30, .fist = 0.8f};
// The negative x brings the hand inward, past the shoulder towards the head.
inline const Arm kBehindHead{
    .aim = {-0.2f, 0.85f, -0.5f}, .stretch = 0.5f, .twist = 0, .wrist = 15, .elbow = 25};
inline const Arm kOverEyes{
    .aim = {-0.7f, 0.55f, 0.42f}, .stretch = 0.78f, .twist = 40, .elbow = 85, .fist = 0.5f};
inline const Arm kToHeel{.aim = {0.05f, -0.85f, -0.45f}, .stretch = 0.98f, .wrist = 15, .fist = 0.5f};

inline const Arm kToToe{.aim = {0.7f, -0.05f, 0.7f}, .stretch = 1, .twist = 55};

// Legs.
inline const Legs kDangle{Swing(30, 58, 12), Swing(-14, 44, 12)};
// The first angle swings the thigh, forward if positive, the second bends the knee and the third
// spreads the leg sideways.
inline const Legs kStraight{Swing(0, 10, 0, 50), Swing(-3, 12, 0, 50)};
inline const Legs kKneeDrive{Swing(92, 105, 12), Swing(-30, 28, 10, 50)};
inline const Legs kOtherKnee{Swing(-26, 34, 10, 50), Swing(84, 105, 12)};
inline const Legs kStride{Swing(-32, 62, 8), Swing(55, 48, 8)};
// The stride with the legs exchanged; the two must be changed together to stay a pair, like the
// bounds below.
inline const Legs kOtherStride{Swing(55, 48, 8), Swing(-32, 62, 8)};
inline const Legs kBound{Swing(-42, 55), Swing(72, 50)};
inline const Legs kOtherBound{Swing(72, 50), Swing(-42, 55)};
inline const Legs kHeelUp{Swing(34, 18), Swing(-10, 128, 14)};
inline const Legs kLounging{Swing(32, 8, -6), Swing(64, 78, 10)};
// With one thigh at 64 and the other at -50, the legs are 114 degrees apart.
inline const Legs kSplit{Swing(64, 10, 22, 40), Swing(-50, 14, 22, 50)};
inline const Legs kStag{Swing(84, 118, 20), Swing(-42, 58, 14, 50)};
inline const Legs kHurdle{Swing(78, 12, 16, 15), Swing(-34, 105, 30)};
inline const Legs kStreaming{Swing(10, 70, 18, 50), Swing(-22, 14, 16, 50)};
inline const Legs kHeelsBack{Swing(-8, 88, 18), Swing(-24, 104, 18)};
inline const Legs kScorpion{Swing(-36, 105, 10, 50), Swing(-26, 78, 10, 50)};
inline const Legs kSeated{Swing(55, 85, 12), Swing(45, 78, 12)};
inline const Legs kTucked{Swing(108, 132, 14), Swing(104, 128, 14)};
inline const Legs kFrog{Swing(62, 108, 38), Swing(62, 108, 38)};
inline const Legs kStar{Swing(6, 12, 36, 45), Swing(6, 12, 36, 45)};
/// Wider still, for the X of arms and legs.
inline const Legs kSpread{Swing(4, 6, 52, 45), Swing(4, 6, 52, 45)};
// Both thighs come 72 degrees forward as well as 48 out, unlike the star, which stays almost in
// the plane of the body.
inline const Legs kStraddle{Swing(72, 8, 48, 40), Swing(72, 8, 48, 40)};
inline const Legs kPike{Swing(98, 22, 0, 40), Swing(98, 22, 0, 40)};
inline const Legs kKick{Swing(20, 125, 16), Swing(96, 6, 8, 5)};
/// One thigh raised for the ball to pass beneath.
inline const Legs kOverLeft{Swing(-28, 58, 10), Swing(104, 58, 4)};
// The exact exchange of the shape above, for a ball that passes beneath the right thigh.
inline const Legs kOverRight{Swing(104, 58, 4), Swing(-28, 58, 10)};

/// The ball held high: where take-off ends, and where tricks start and finish.
inline const Stance kCarry{kTall, {0.44f, 1, 0.32f}, kPalm, kBalance, kDangle};

}  // namespace content::shapes
