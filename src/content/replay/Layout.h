#pragma once

#include "content/hud/Widgets.h"

/// Where the replay's controls lie, in UI units. The middle of the screen is left to the action:
///
///                                                  video, camera menu (help, restart)
///                                                        the camera menu's options
///                                                                  look-at targets
///     move pad                                                            turn pad
///     rewind, play ---------------- timeline ---------------------- key, speed
namespace content::replay_layout {

inline constexpr Vec2 kBarSize{1240, 96};
inline constexpr float kBarBottom = 14;
inline constexpr float kBarPadding = 10;
inline constexpr float kBarTop = kBarBottom + kBarSize.y;
inline constexpr Vec2 kBarButton{84, 76};
inline constexpr float kSpeedWidth = 132;
/// From the middle of the screen.
inline constexpr float kKeyButtonX = kBarSize.x / 2 - 2 * kBarPadding - kSpeedWidth - kBarButton.x / 2;

/// The camera's hold buttons: two pads of three keys by two, in the corners above the bar.
/// A fingertip's room each, with the gap.
inline constexpr Vec2 kPadKey{82, 80};
inline constexpr float kPadKeyGap = 6;
inline constexpr Vec2 kPadSize{3 * kPadKey.x + 2 * kPadKeyGap, 2 * kPadKey.y + kPadKeyGap};
/// Half the width of the narrowest screen, a wide one of 16 by 9, from whose middle the bar is laid out.
inline constexpr float kNarrowestHalfWidth = 640;
/// Where the pad in the right corner begins on that screen, from the middle.
inline constexpr float kRightPadX = kNarrowestHalfWidth - theme::kMargin - kPadSize.x;

/// The place of a button in the top row, counted from the corner.
inline UiPlace TopButton(int fromCorner) {
    const float x = theme::kMargin + fromCorner * (theme::kButtonSize.x + theme::kGap);
    return {anchors::kTopRight, {-x, -theme::kMargin}, theme::kButtonSize};
}

}  // namespace content::replay_layout
