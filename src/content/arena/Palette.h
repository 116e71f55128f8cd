#pragma once

#include "content/Content.h"

/// The club colours that both venues and the hoop share.
namespace content::palette {

inline constexpr Color kInk = Rgb(0x111735);
inline constexpr Color kNavy = Rgb(0x1c2553);
inline constexpr Color kBlue = Rgb(0x2d55d8);
inline constexpr Color kViolet = Rgb(0x6a3fd0);
inline constexpr Color kTeal = Rgb(0x1cc8c0);
inline constexpr Color kOrange = Rgb(0xff7a21);
inline constexpr Color kGold = Rgb(0xffd23f);
inline constexpr Color kRed = Rgb(0xf5485a);
inline constexpr Color kWhite = Rgb(0xffffff);
inline constexpr Color kSteel = Rgb(0xdde4f2);

}  // namespace content::palette
