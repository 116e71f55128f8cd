#pragma once

#include "content/Content.h"

/// The one palette and the measures of every screen, in UI units.
namespace content::theme {

inline constexpr Color kInk = Rgb(0x111735);     ///< Outlines, and text on light ground.
inline constexpr Color kNavy = Rgb(0x1c2553);    ///< Panels.
inline constexpr Color kSlate = Rgb(0x5463cf);   ///< Ordinary buttons, and switches that are off.
inline constexpr Color kOrange = Rgb(0xff7a21);  ///< The one thing to press next.
inline constexpr Color kTeal = Rgb(0x1cc8c0);    ///< Selected, or on.
inline constexpr Color kGold = Rgb(0xffd23f);    ///< Points and rewards.
inline constexpr Color kRed = Rgb(0xf5485a);     ///< Deleting and recording.
inline constexpr Color kWhite = Rgb(0xffffff);
inline constexpr Color kMist = Rgb(0xb4c0f0);  ///< Captions.
/// Panels that lie over the action.
inline constexpr Color kGlass = kInk.WithAlpha(0.9f);

inline constexpr float kMargin = 20;  ///< From the screen's edges.
inline constexpr float kGap = 12;     ///< Between neighbours.
inline constexpr float kCorner = 18;
/// A comfortable target for a thumb; nothing to press should be under 60.
inline constexpr Vec2 kButtonSize{88, 84};

// Text sizes. The smallest is still readable on a small phone.
inline constexpr float kCaptionSize = 18;
inline constexpr float kBodySize = 23;
inline constexpr float kButtonTextSize = 27;
inline constexpr float kHeadingSize = 40;

}  // namespace content::theme
