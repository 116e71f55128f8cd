#pragma once

#include "game/common/Common.h"

namespace game {

class RagdollScript;
class Score;

/// The broken backboard: when it is shown it blows its pieces apart and scores.
class BBBForce : public Component {
public:
    RagdollScript* ragdoll = nullptr;
    Score* score = nullptr;
    Transform* player = nullptr;
    Object* glassBreak = nullptr;  ///< The particle effect.
    float radius = 10;
    float power = 100;
    Vec3 offset;  ///< The board in the player's space.
    bool breakOnce = true;
    bool addscoreOnce = true;

    void Explode();

    void OnEnable() override;

    REQUIRED_REFERENCES(ragdoll, score, player, glassBreak)
};

}  // namespace game
