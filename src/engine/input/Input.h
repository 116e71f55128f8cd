#pragma once

#include "engine/math/Math.h"

/// This frame's input, as the game sees it.
///
/// Pointer buttons 0, 1 and 2 are held while at least one, two and three fingers are down; with a mouse they
/// are left, right and middle. "Fire1" is button 0, except for a press that began on a UI control.
namespace engine::input {

/// In pixels from the bottom left: the mean of the fingers down, or where they last were.
Vec2 Pointer();
/// The axes "Mouse X" and "Mouse Y": this frame's pointer travel, 0.1 per pixel of a screen 2208 wide.
Vec2 MouseAxes();
/// The axes "Horizontal" and "Vertical" (-1..1), from the arrow keys and W, A, S, D.
Vec2 KeyAxes();

bool Held(int button);
/// False for a press that began on a UI control.
bool Pressed(int button);
/// Not for a finger that the system took away: see `Cancelled`.
bool Released(int button);
/// Let go this frame because the system took the finger away (a call, a gesture of its own), not by the
/// player: what the press began stops without acting.
bool Cancelled(int button);

bool Fire1Held();
bool Fire1Pressed();
bool Fire1Released();

/// `key` is a lower-case letter or a digit.
bool KeyHeld(char key);
bool KeyPressed(char key);

/// The last pointer event came from a mouse rather than a finger.
bool MouseInUse();

/// For the UI, at the start of a frame: this frame's presses began on a control.
void ClaimPress();

}  // namespace engine::input
