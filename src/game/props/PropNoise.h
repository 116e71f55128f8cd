#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

/// A prop's impact sounds. The replay needs no count of them: its posed props hit things again.
class PropNoise : public Component {
public:
    SoundHolder sounds;
    int startCount = 0;  ///< Floor contacts so far.
    int soundNum = 0;

    void PlayHitSound();

    void OnFirstFrame() override { sounds.CopyFrom(Owner()); }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
