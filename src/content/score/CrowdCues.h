#pragma once

#include <functional>

#include "content/Content.h"
#include "game/impacts/CrowdSoundController.h"

namespace content {

struct Court;

/// One of the crowd's reactions.
using CrowdReaction = void (CrowdSoundController::*)();

/// The crowd reacts each time its object is shown: people in the stands who duck or jump up, a panel.
class ReactWhenShown : public Component {
public:
    CrowdSoundController* crowd = nullptr;
    CrowdReaction reaction = nullptr;
    REQUIRED_REFERENCES(crowd, reaction)

    void OnEnable() override { std::invoke(reaction, crowd); }
};

/// The murmur of the people in the stands as the court opens.
class AmbientCrowd : public Component {
public:
    CrowdSoundController* crowd = nullptr;
    REQUIRED_REFERENCES(crowd)

    void OnFirstFrame() override { crowd->PlayAmbientCrowd(); }
};

/// Gives the crowd its voice at the moments of a run: the take-off, the big tricks, a made dunk, a fall.
void WireCrowdCues(Court& court);

}  // namespace content
