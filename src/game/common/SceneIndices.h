#pragma once

/// The scenes' build indices.
namespace game::scenes {

inline constexpr int kStart = 0;
inline constexpr int kAdvert = 1;
inline constexpr int kArena = 2;
inline constexpr int kPark = 3;

}  // namespace game::scenes
