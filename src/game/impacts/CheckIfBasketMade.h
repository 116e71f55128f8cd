#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class Score;

/// The trigger under the rim that counts a made dunk, once per court load.
class CheckIfBasketMade : public Component {
public:
    Score* score = nullptr;
    BoxCollider* coll = nullptr;
    Transform* ballVis = nullptr;
    SoundHolder sounds;  ///< The net.
    bool runOnce = true;
    Vec3 ballVisPos;  ///< This trigger in the visible ball's space.
    int soundNum = 0;

    void PlayRandomSound();

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    REQUIRED_REFERENCES(score, coll, ballVis)
};

}  // namespace game
