/*
 * Names the strings that a touched object is compared with to decide what it is. `IKRays2::Pick`
 * tests several of them one after another, and the first that matches settles the gesture.
 */
#pragma once

/// The tags by which the rules recognise objects.
namespace game::tags {

inline constexpr const char* kBall = "Ball";
inline constexpr const char* kBallMake = "BallMake";
inline constexpr const char* kBallProp = "BallProp";
inline constexpr const char* kBallTouch = "BallTouch";
inline constexpr const char* kFloor = "Floor";
inline constexpr const char* kGroundCheck = "GroundCheck";
// In `IKRays2` the touched object itself is dragged; the four hand and foot tags instead pick a
// handle that the controller lists.
inline constexpr const char* kHandle = "Handle";
inline constexpr const char* kJumpButton = "JumpButton";
inline constexpr const char* kLFootHandle = "LFootHandle";
inline constexpr const char* kLHandHandle = "LHandHandle";
inline constexpr const char* kMark = "Mark";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kProp = "Prop";
inline constexpr const char* kPropParent = "PropParent";
inline constexpr const char* kRagdoll = "Ragdoll";
inline constexpr const char* kRFootHandle = "RFootHandle";
inline constexpr const char* kRHandHandle = "RHandHandle";
inline constexpr const char* kRim = "Rim";
inline constexpr const char* kStadium = "Stadium";
inline constexpr const char* kUntagged = "Untagged";

}  // namespace game::tags
