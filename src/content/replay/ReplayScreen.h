#pragma once

#include "content/Content.h"

namespace game {
class CamModeSwitch;
}

namespace content {

struct Court;

/// What the two ways into the replay switch on. All of it starts hidden.
struct ReplayScreen {
    Object* controls = nullptr;  ///< Holds everything below; a video leaves it out. It starts shown.
    Object* slider = nullptr;    ///< The timeline with its buttons, and the scrub strip.
    Object* keyButton = nullptr;
    Object* cameraMenu = nullptr;
    Object* playButton = nullptr;
    Object* movePad = nullptr;     ///< The camera's hold buttons.
    Collider* collider = nullptr;  ///< Fills the main camera's view, so that the knob's ray always hits.
    CamModeSwitch* viewSwitch = nullptr;
};

/// The recorder and its screen. Needs the cameras.
void BuildReplay(Court& court);
void WireReplay(Court& court);

// The pieces of the screen, back to front.
void BuildTimeline(Court& court);
void BuildKeyButtons(Court& court);
void BuildCameraPads(Court& court);
void BuildCameraMenu(Court& court);
void BuildVideoMenu(Court& court);

}  // namespace content
