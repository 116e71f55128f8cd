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

/// The place of a button in the top row, counted from the corner.
inline UiPlace TopButton(int fromCorner) {
    const float x = theme::kMargin + fromCorner * (theme::kButtonSize.x + theme::kGap);
    return {anchors::kTopRight, {-x, -theme::kMargin}, theme::kButtonSize};
}

}  // namespace content::replay_layout
