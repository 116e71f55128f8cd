#pragma once

/// The layers that objects lie on. Which of them meet is set where the court is built.
namespace game::layers {

inline constexpr int kDefault = 0;  ///< Props and stack groups: what the prop editor picks.
inline constexpr int kScenery = 2;  ///< Solid floor, stands and hoop. Default rays pass through.
inline constexpr int kAthlete = 8;  ///< The animated athlete's triggers.
inline constexpr int kBall = 9;
inline constexpr int kRagdoll = 10;
inline constexpr int kGroundCheck = 11;  ///< The surface that lines are drawn and props are dragged on.
inline constexpr int kTouch = 12;        ///< Colliders that only take touches; they meet nothing.
inline constexpr int kZone = 13;         ///< Invisible triggers.
inline constexpr int kDebris = 14;       ///< The backboard's shards; they meet only the scenery.
inline constexpr int kHandle = 15;  ///< The limb handles: picked by touch, and met only by the hand zones.
inline constexpr int kStack = 21;   ///< Also picked by the prop editor.

}  // namespace game::layers
