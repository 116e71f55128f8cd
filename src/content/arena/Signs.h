#pragma once

#include "content/Content.h"
#include "engine/render/Texture.h"

/// The painted pictures of the venues. Each call paints anew.
namespace content::signs {

/// A row of boards that repeats sideways.
TexturePtr Boards();
inline constexpr int kBoardCount = 4;
inline constexpr float kBoardsAspect = 32;

/// Pennants side by side, on a clear ground.
TexturePtr Banners();
inline constexpr int kBannerCount = 4;

/// Twice as wide as high.
TexturePtr Scoreboard();
/// The round badge of the centre circle.
TexturePtr Emblem();
/// The game's name in white on a clear ground.
TexturePtr Wordmark();
inline constexpr float kWordmarkAspect = 8;

}  // namespace content::signs
