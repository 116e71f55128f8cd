#pragma once

#include "content/screens/Art.h"

/// Small scenes that each show one thing a player can do.
namespace content::vignettes {

inline constexpr Vec2 kSize{260, 210};

/// Paints over the backdrop, in an area of `kSize`.
using Vignette = void (*)(Canvas&);

/// The vignette in its rounded frame. `place` should have the proportions of `kSize`.
UiImage& AddVignette(Object& parent, const UiPlace& place, Vignette vignette);

// A run
void DrawLine(Canvas& canvas);
void Charge(Canvas& canvas);
void Dunk(Canvas& canvas);
void Crash(Canvas& canvas);

// In the air
void Spin(Canvas& canvas);
void Flip(Canvas& canvas);
void DragBall(Canvas& canvas);
void SwipeTrick(Canvas& canvas);
void SwipeZones(Canvas& canvas);
void PassBall(Canvas& canvas);

// The replay
void OpenReplay(Canvas& canvas);
void Scrub(Canvas& canvas);
void Video(Canvas& canvas);
void Cameras(Canvas& canvas);
void CutKey(Canvas& canvas);
void MoveKey(Canvas& canvas);

// Props
void Spawn(Canvas& canvas);
void TurnProp(Canvas& canvas);
void Stack(Canvas& canvas);

}  // namespace content::vignettes
