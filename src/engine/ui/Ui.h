#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace engine {

/// The screen is always at least this many UI units; whichever side has room to spare gets more.
inline constexpr Vec2 kUiSize{1280, 720};

/// The rectangle that covers the safe area of the screen, made on first use in each load. All UI lies below
/// it.
Object& UiRoot(Scene& scene);
/// Pixels to a UI unit.
float UiScale();

/// A button for development, shown for as long as this is called every frame. True in the frame of a click.
/// `pixels` is measured from the top left of the screen.
bool ImmediateButton(Rect pixels, const std::string& caption);

// For tools that play the game. An object with a `UiRect` is UI; `UiRect::ScreenCentre` says where it is.

/// Active and on the screen; a control must also take presses.
bool IsUiVisible(const Object& object);
/// Visible, and for a control, the one that a press on its centre reaches.
bool IsUiReachable(const Object& object);
/// The control that a press there would reach, or null.
UiButton* ControlAt(Scene& scene, Vec2 pixels);
/// The controls that a press on their centre would reach, back to front.
std::vector<UiButton*> VisibleControls(Scene& scene);

// For the engine's frame.

/// Fits the UI to the screen and hands this frame's presses and releases to the controls.
void UpdateUi(Scene& scene);
/// Null when the scene has no UI.
const Object* FindUiRoot(Scene& scene);

}  // namespace engine
