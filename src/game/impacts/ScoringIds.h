#pragma once

/// The scoring ids that the rules themselves send. The others, up to `kLast`, are given to targets where the
/// court is built.
namespace game::scoring {

inline constexpr int kFirst = 45;
inline constexpr int kNearCrowd = 45;
inline constexpr int kPinDown = 48;
inline constexpr int kStrike = 49;
inline constexpr int kCroquetBall = 50;
inline constexpr int kCroquetRagdoll = 51;
inline constexpr int kFarCrowd = 53;
inline constexpr int kSoundingTrigger = 62;  ///< The one `ExplosionOnCollision` that plays its sound.
inline constexpr int kDartEdge = 64;
inline constexpr int kDartFourthRing = 65;
inline constexpr int kDartThirdRing = 66;
inline constexpr int kDartSecondRing = 67;
inline constexpr int kBullseye = 68;
inline constexpr int kCannonShot = 71;
inline constexpr int kLeftArena = 72;
inline constexpr int kLast = 92;

}  // namespace game::scoring
