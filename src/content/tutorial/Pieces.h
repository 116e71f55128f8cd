#pragma once

#include "content/scenes/Court.h"
#include "game/frontend/TutorialScript.h"

/// The steps of `BuildTutorial` and what they share. Each adds to `screen` and fills in the script's fields.
namespace content::tutorial {

void BuildGestures(Court& court, Object& screen);
void BuildTrickOverlay(Court& court, Object& screen);
void BuildEndScreen(Court& court, Object& screen);
void BuildTouchField(Court& court, Object& screen);
void BuildHintPanel(Court& court, Object& screen);

/// A strip at the bottom that says how the mouse does what that many fingers do.
Object& AddMouseTip(Object& parent, int fingers, std::string text);

}  // namespace content::tutorial
