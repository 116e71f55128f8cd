#pragma once

#include "game/common/Common.h"

namespace game {

class BBall;
class CrowdSoundController;
class PlayerState;
class RagdollScript;

/// The patch under the hoop where an athlete who is still running falls over.
class TripZone : public Component {
public:
    CrowdSoundController* crowdSoundController = nullptr;
    RagdollScript* ragdoll = nullptr;
    PlayerState* state = nullptr;
    BBall* bBall = nullptr;

    void OnTriggerEnter(Collider& other) override;

    REQUIRED_REFERENCES(crowdSoundController, ragdoll, state, bBall)
};

}  // namespace game
