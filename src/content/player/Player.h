#pragma once

#include "content/Content.h"

namespace game {
class BallFloorTrigger;
class BallGuide;
class StartRunButton;
}  // namespace game

namespace content {

struct Court;

/// The invisible colliders in front of one camera that take the player's touches. All start hidden.
struct TouchButtons {
    Object* jump = nullptr;    ///< Fills the view during the run-up.
    Object* player = nullptr;  ///< Fills it in the air, behind the buttons of the hands and the feet.
    Object* ball = nullptr;    ///< Rides on the ball in the air; its button covers the ball on the screen.
};

/// What the player's control is made of, beside the components that the court lists.
struct PlayerControl {
    Object* drawing = nullptr;  ///< The parent of the drawn lines; hiding it ends the drawing.
    TouchButtons mainButtons, sideButtons;
    StartRunButton* startButton = nullptr;
    BallGuide* guide = nullptr;
    BallFloorTrigger* bounceSound = nullptr;
};

/// Needs the ground, the hoop and the athlete with its motion.
void BuildPlayer(Court& court);
/// Needs the cameras.
void BuildTouchButtons(Court& court);
void WirePlayer(Court& court);

}  // namespace content
