#pragma once

#include "game/common/Common.h"

namespace game {

class Score;

/// Scores once for the croquet ball's mark and once for the ragdoll.
class CroquetGoal : public Component {
public:
    Score* score = nullptr;  ///< Found in the first frame.
    int once = 0;
    int playerOnce = 0;

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
